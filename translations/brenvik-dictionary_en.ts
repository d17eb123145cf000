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
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Brenvik Dictionary</source>
        <translation>Brenvik Dictionary</translation>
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
        <source>Dictionary</source>
        <translation>Dictionary</translation>
    </message>
    <message>
        <source>Inggris - Indonesia</source>
        <translation>English - Indonesian</translation>
    </message>
    <message>
        <source>Indonesia - Inggris</source>
        <translation>Indonesian - English</translation>
    </message>
    <message>
        <source>Cari dalam Arti...</source>
        <translation>Search in Meanings...</translation>
    </message>
    <message>
        <source>Impor Kamus...</source>
        <translation>Import Dictionary...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Tambah</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Perbaiki</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Hapus</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Urungkan</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ulangi</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Brenvik Dictionary V1.0: Inggris-Indonesia</source>
        <translation>Brenvik Dictionary V1.0: English-Indonesian</translation>
    </message>
    <message>
        <source>Brenvik Dictionary V1.0: Indonesia-Inggris</source>
        <translation>Brenvik Dictionary V1.0: Indonesian-English</translation>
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
