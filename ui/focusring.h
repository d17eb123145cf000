#pragma once

class QWidget;

/// Draws a ring two pixels thick in the highlight colour over the edge of
/// framed while it has the focus; without the focus it looks as before.
void showFocusRing(QWidget *framed);
