#pragma once

class QWidget;

/// Gives widget and the controls inside it black text on white, whatever the
/// desktop's palette: the windows fix their backgrounds, so the text colours
/// must be fixed with them. The selection is white on navy.
void useBlackOnWhite(QWidget *widget);
