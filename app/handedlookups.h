#pragma once

class RequestServer;
class frmMain;

/// What later starts hand over reaches window: it comes to the front and,
/// given a word, shows the entry the word reaches; of a burst of words, the
/// latest.
void ServeLookUps(RequestServer &server, frmMain &window);
