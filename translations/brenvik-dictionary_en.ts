<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DictionarySession</name>
    <message>
        <source>tambah &quot;%1&quot;</source>
        <translation>add &quot;%1&quot;</translation>
    </message>
    <message>
        <source>perbaiki &quot;%1&quot;</source>
        <translation>edit &quot;%1&quot;</translation>
    </message>
    <message>
        <source>hapus &quot;%1&quot;</source>
        <translation>delete &quot;%1&quot;</translation>
    </message>
    <message>
        <source>impor %1</source>
        <translation>import %1</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Tambah</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Perbaiki</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Hapus</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Urungkan</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>U&amp;langi</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Tambah Kata</source>
        <translation>&amp;Add Word</translation>
    </message>
    <message>
        <source>&amp;Perbaiki Kata</source>
        <translation>&amp;Edit Word</translation>
    </message>
    <message>
        <source>&amp;Hapus Kata</source>
        <translation>&amp;Delete Word</translation>
    </message>
    <message>
        <source>Tidak ada yang dapat diurungkan</source>
        <translation>Nothing to undo</translation>
    </message>
    <message>
        <source>Diurungkan: %1</source>
        <translation>Undone: %1</translation>
    </message>
    <message>
        <source>Tidak ada yang dapat diulangi</source>
        <translation>Nothing to redo</translation>
    </message>
    <message>
        <source>Diulangi: %1</source>
        <translation>Redone: %1</translation>
    </message>
</context>
<context>
    <name>ExportDialogs</name>
    <message>
        <source>StarDict (*.ifo)</source>
        <translation>StarDict (*.ifo)</translation>
    </message>
    <message>
        <source>dictd (*.index)</source>
        <translation>dictd (*.index)</translation>
    </message>
    <message>
        <source>Teks UTF-8, kata TAB arti (*.tsv)</source>
        <translation>UTF-8 text, word TAB meaning (*.tsv)</translation>
    </message>
    <message>
        <source>Ekspor Kamus</source>
        <translation>Export Dictionary</translation>
    </message>
    <message>
        <source>Mengekspor ke %1 ...</source>
        <translation>Exporting to %1 ...</translation>
    </message>
    <message>
        <source>Batal</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>%n entri diekspor ke:</source>
        <translation>
            <numerusform>%n entry exported to:</numerusform>
            <numerusform>%n entries exported to:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n baris tanpa kata dilewati.</source>
        <translation>
            <numerusform>%n line without a word left out.</numerusform>
            <numerusform>%n lines without a word left out.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kamus tidak dapat diekspor:
%1

%2</source>
        <translation>The dictionary could not be exported:
%1

%2</translation>
    </message>
</context>
<context>
    <name>HistoryCommands</name>
    <message>
        <source>&amp;Riwayat</source>
        <translation>&amp;History</translation>
    </message>
    <message>
        <source>&amp;Kembali</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Maju</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>&amp;Hapus Riwayat</source>
        <translation>&amp;Clear History</translation>
    </message>
    <message>
        <source>&amp;Simpan Kata</source>
        <translation>&amp;Keep Word</translation>
    </message>
    <message>
        <source>Kata &amp;Disimpan...</source>
        <translation>Kept &amp;Words...</translation>
    </message>
    <message>
        <source>&amp;Ekspor Kata Disimpan...</source>
        <translation>&amp;Export Kept Words...</translation>
    </message>
    <message>
        <source>Disimpan: %1</source>
        <translation>Kept: %1</translation>
    </message>
    <message>
        <source>Tidak disimpan lagi: %1</source>
        <translation>No longer kept: %1</translation>
    </message>
    <message>
        <source>Kata disimpan tidak dapat diekspor:
%1

%2</source>
        <translation>The kept words could not be exported:
%1

%2</translation>
    </message>
</context>
<context>
    <name>ImportDialogs</name>
    <message>
        <source>Semua kamus (*.index *.ifo *.tsv *.kvx)</source>
        <translation>All dictionaries (*.index *.ifo *.tsv *.kvx)</translation>
    </message>
    <message>
        <source>dictd (*.index)</source>
        <translation>dictd (*.index)</translation>
    </message>
    <message>
        <source>StarDict (*.ifo)</source>
        <translation>StarDict (*.ifo)</translation>
    </message>
    <message>
        <source>Teks UTF-8, kata TAB arti (*.tsv)</source>
        <translation>UTF-8 text, word TAB meaning (*.tsv)</translation>
    </message>
    <message>
        <source>Brenvik Dictionary (*.kvx)</source>
        <translation>Brenvik Dictionary (*.kvx)</translation>
    </message>
    <message>
        <source>Impor Kamus</source>
        <translation>Import Dictionary</translation>
    </message>
    <message>
        <source>Mengimpor %1 ...</source>
        <translation>Importing %1 ...</translation>
    </message>
    <message>
        <source>Batal</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kamus tidak dapat diimpor:
%1

%2

Isi kamus tidak berubah.</source>
        <translation>The dictionary could not be imported:
%1

%2

The dictionary has not changed.</translation>
    </message>
    <message>
        <source>Inggris</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesian</translation>
    </message>
    <message>
        <source>Belanda</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>Jerman</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Prancis</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Spanyol</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Italia</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Portugis</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Rusia</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Jepang</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Tionghoa</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Arab</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>Melayu</source>
        <translation>Malay</translation>
    </message>
    <message>
        <source>Jawa</source>
        <translation>Javanese</translation>
    </message>
    <message>
        <source>Turki</source>
        <translation>Turkish</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2)</source>
        <translation>&quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>Impor %1 ke kamus %2?</source>
        <translation>Import %1 into the %2 dictionary?</translation>
    </message>
    <message>
        <source>Bahasa sumber: %1.</source>
        <translation>Source languages: %1.</translation>
    </message>
    <message>
        <source>Perhatian: sumber ini kamus %1, sedangkan kamus ini %2.</source>
        <translation>Warning: the source is a %1 dictionary, while this dictionary is %2.</translation>
    </message>
    <message>
        <source>Teks UTF-8 dengan tab (*.tsv *.txt)</source>
        <translation>Tab-separated UTF-8 text (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>Ekspor Kata Disimpan</source>
        <translation>Export Kept Words</translation>
    </message>
    <message>
        <source>kata-disimpan.tsv</source>
        <translation>kept-words.tsv</translation>
    </message>
    <message>
        <source>Entri baru: %1
Sudah ada, dibiarkan: %2
Arti diubah ke bentuk terdekat: %3</source>
        <translation>New entries: %1
Already there, left alone: %2
Meanings changed to close forms: %3</translation>
    </message>
</context>
<context>
    <name>KeptWordsDialog</name>
    <message>
        <source>Kata Disimpan</source>
        <translation>Kept Words</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>Buka</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Tutup</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Brenvik Dictionary</source>
        <translation>Brenvik Dictionary</translation>
    </message>
    <message>
        <source>Berkas tidak dapat dibaca</source>
        <translation>The file could not be read</translation>
    </message>
    <message>
        <source>Berkas tidak dapat ditulis</source>
        <translation>The file could not be written</translation>
    </message>
    <message>
        <source>Berkas tidak dapat menggantikan berkas lama</source>
        <translation>The file could not take the place of the old one</translation>
    </message>
    <message>
        <source>Tidak ditemukan</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>Sedang dipakai program lain</source>
        <translation>In use by another program</translation>
    </message>
    <message>
        <source>Program yang sedang berjalan tidak menjawab</source>
        <translation>The running program did not answer</translation>
    </message>
    <message>
        <source>Terlalu besar</source>
        <translation>Too large</translation>
    </message>
    <message>
        <source>Ada yang tidak dapat dimuat dalam format berkas ini</source>
        <translation>Something cannot be held in this file format</translation>
    </message>
    <message>
        <source>Bukan jenis kamus yang dikenal</source>
        <translation>Not a known kind of dictionary</translation>
    </message>
    <message>
        <source>Isi berkas rusak</source>
        <translation>The file&apos;s content is damaged</translation>
    </message>
    <message>
        <source>Permintaan tidak dapat dijalankan</source>
        <translation>The request cannot be carried out</translation>
    </message>
    <message>
        <source>Berkas telah diubah oleh program lain</source>
        <translation>The file was changed by another program</translation>
    </message>
    <message>
        <source>Dibatalkan</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Perintah sudah tidak berlaku</source>
        <translation>The command no longer applies</translation>
    </message>
    <message>
        <source>%1. Rincian: %2</source>
        <translation>%1. Details: %2</translation>
    </message>
    <message>
        <source>Hapus Data</source>
        <translation>Delete Entry</translation>
    </message>
    <message>
        <source>Anda yakin ingin menghapus kata &apos;%1&apos; ?</source>
        <translation>Are you sure you want to delete the word &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Kamus telah diubah oleh program atau jendela lain sejak dibaca:
%1

Kamus dimuat ulang; silakan ulangi perubahan Anda.</source>
        <translation>The dictionary was changed by another program or window after it was read:
%1

The dictionary has been reloaded; please make your change again.</translation>
    </message>
    <message>
        <source>Kamus tidak dapat disimpan:
%1

%2

Isi kamus tidak berubah.</source>
        <translation>The dictionary could not be saved:
%1

%2

The dictionary has not changed.</translation>
    </message>
    <message>
        <source>Kamus tidak dapat dibaca:
%1

%2</source>
        <translation>The dictionary could not be read:
%1

%2</translation>
    </message>
    <message>
        <source>Perintah tidak dijalankan: kamus ini telah dibaca ulang, diubah, atau diganti arahnya sejak perintah itu diberikan:
%1

Tidak ada yang ditulis; silakan ulangi perintah Anda.</source>
        <translation>The command was not carried out: this dictionary was read again, changed, or the direction switched since the command was given:
%1

Nothing was written; please give the command again.</translation>
    </message>
</context>
<context>
    <name>SearchHint</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Tidak ada: %1</source>
        <translation>Not found: %1</translation>
    </message>
    <message>
        <source>Mungkin maksud Anda: %1</source>
        <translation>Did you mean: %1</translation>
    </message>
    <message>
        <source>%1: juga %2</source>
        <translation>%1: also %2</translation>
    </message>
    <message>
        <source>%1: ada di %2, %3</source>
        <translation>%1: in %2, %3</translation>
    </message>
    <message>
        <source>%1 → %2 (kata terkait)</source>
        <translation>%1 → %2 (related word)</translation>
    </message>
    <message>
        <source>%1: tidak ada di kamus ini</source>
        <translation>%1: not in this dictionary</translation>
    </message>
    <message>
        <source>%1: tidak ada di kamus ini; %2</source>
        <translation>%1: not in this dictionary; %2</translation>
    </message>
    <message>
        <source>%1, %2 dari %3</source>
        <translation>%1, %2 of %3</translation>
    </message>
</context>
<context>
    <name>StateFiles</name>
    <message>
        <source>Berkas ini tidak dapat dibaca:
%1

Isinya tidak dimuat kali ini; berkas itu dibiarkan apa adanya.

Rincian: %2</source>
        <translation>This file could not be read:
%1

What it holds was not loaded this time; the file is left as it is.

Details: %2</translation>
    </message>
    <message>
        <source>Berkas ini rusak:
%1

Berkas itu tidak dapat disisihkan.

Rincian: %2; %3</source>
        <translation>This file is damaged:
%1

The file could not be set aside.

Details: %2; %3</translation>
    </message>
    <message>
        <source>Berkas ini rusak:
%1

Berkas itu disisihkan sebagai %2 dan dimulai baru.

Rincian: %3</source>
        <translation>This file is damaged:
%1

The file was set aside as %2 and started afresh.

Details: %3</translation>
    </message>
    <message>
        <source>Berkas ini tidak dapat disimpan:
%1

Riwayat dan kata disimpan tetap tercatat sampai program ditutup, tetapi tidak untuk lain kali. Bila gagal lagi, hanya baris status yang memberi tahu.

Rincian: %2</source>
        <translation>This file could not be saved:
%1

The history and kept words are still remembered until the program is closed, but not for next time. If it fails again, only the status line says so.

Details: %2</translation>
    </message>
    <message>
        <source>Masih tidak dapat disimpan: %1</source>
        <translation>Still could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>TransferCommands</name>
    <message>
        <source>Diimpor dari %1: %2 entri baru</source>
        <translation>Imported from %1: %2 new entries</translation>
    </message>
    <message>
        <source>Diekspor ke %1: %2 entri</source>
        <translation>Exported to %1: %2 entries</translation>
    </message>
</context>
<context>
    <name>frmCariArti</name>
    <message>
        <source>Cari dalam Arti</source>
        <translation>Search in Meanings</translation>
    </message>
    <message>
        <source>Kata dalam arti</source>
        <translation>Words in the meaning</translation>
    </message>
    <message>
        <source>Hasil</source>
        <translation>Results</translation>
    </message>
    <message numerus="yes">
        <source>%n hasil</source>
        <translation>
            <numerusform>%n result</numerusform>
            <numerusform>%n results</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n kata utuh</source>
        <translation>
            <numerusform>, %n whole-word match</numerusform>
            <numerusform>, %n whole-word matches</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmEdit</name>
    <message>
        <source>Karakter %1 pada %2 tidak dapat disimpan di kamus !</source>
        <translation>The character %1 in %2 cannot be stored in the dictionary!</translation>
    </message>
    <message>
        <source>%1 tidak boleh berisi karakter %2 !</source>
        <translation>%1 must not contain the character %2!</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Kata</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>Arti</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Brenvik Dictionary V1.0 </source>
        <translation>Brenvik Dictionary V1.0 </translation>
    </message>
    <message>
        <source>Hak cipta (c) 2026 Brenvik Dictionary</source>
        <translation>Copyright (c) 2026 Brenvik Dictionary</translation>
    </message>
    <message>
        <source>Isikan Kata Dan Arti !</source>
        <translation>Fill in both Word and Meaning!</translation>
    </message>
    <message>
        <source>Kata ini sudah ada !</source>
        <translation>This word already exists!</translation>
    </message>
    <message>
        <source>Tambah Kata</source>
        <translation>Add Word</translation>
    </message>
    <message>
        <source>Perbaiki Kata</source>
        <translation>Edit Word</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Brenvik Dictionary V1.0</source>
        <translation>Brenvik Dictionary V1.0</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Cari Kata</source>
        <translation>Search for a word</translation>
    </message>
    <message>
        <source>Daftar Kata</source>
        <translation>Word list</translation>
    </message>
    <message>
        <source>Arti</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>Brenvik Dictionary V1.0: Inggris-Indonesia</source>
        <translation>Brenvik Dictionary V1.0: English-Indonesian</translation>
    </message>
    <message>
        <source>Brenvik Dictionary V1.0: Indonesia-Inggris</source>
        <translation>Brenvik Dictionary V1.0: Indonesian-English</translation>
    </message>
    <message>
        <source>&amp;Dictionary</source>
        <translation>&amp;Dictionary</translation>
    </message>
    <message>
        <source>&amp;Inggris - Indonesia</source>
        <translation>&amp;English - Indonesian</translation>
    </message>
    <message>
        <source>In&amp;donesia - Inggris</source>
        <translation>&amp;Indonesian - English</translation>
    </message>
    <message>
        <source>&amp;Cari dalam Arti...</source>
        <translation>&amp;Search in Meanings...</translation>
    </message>
    <message>
        <source>I&amp;mpor Kamus...</source>
        <translation>I&amp;mport Dictionary...</translation>
    </message>
    <message>
        <source>&amp;Keluar</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>★</source>
        <translation>★</translation>
    </message>
    <message>
        <source>Kata disimpan</source>
        <translation>Word kept</translation>
    </message>
    <message>
        <source>Kata ini disimpan untuk dipelajari (Ctrl+D)</source>
        <translation>This word is kept to learn (Ctrl+D)</translation>
    </message>
    <message>
        <source>&amp;Ekspor Kamus...</source>
        <translation>E&amp;xport Dictionary...</translation>
    </message>
    <message>
        <source>Brenvik Dictionary %1</source>
        <translation>Brenvik Dictionary %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Folder kamus tidak dapat disiapkan:
%1

%2</source>
        <translation>The dictionary folder could not be prepared:
%1

%2</translation>
    </message>
</context>
</TS>
