#pragma once

#include "wordforms/wordfinder.h"

#include <QString>
#include <QStringList>

/// The forms a head word takes in a text that the base-form lookup of its
/// language leads back to it, for readers that look words up only as they
/// are spelt. English: the regular -s, -ed and -ing. Indonesian: the
/// particles and possessives, -an, -kan and -i, meN-, di-, ber-, ter-, se-
/// and peN- spelt as the root's first letter asks, the common confixes, and
/// the repeated plural. Only a head word of one word of plain letters has
/// them; headWord is in lower case. The forms are made by rule, not found in
/// texts, so some are words no text holds; each leads back to headWord.
QStringList RegularForms(QStringView headWord, Language language);

/// Whether form is one of headWord's regular forms in either language, or
/// one of its irregular English forms: a form the lookup finds by itself.
bool IsInflectedForm(QStringView form, QStringView headWord, const IrregularForms &irregular);
