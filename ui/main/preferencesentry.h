#pragma once

// Opens the Preferences dialog modally. The dialog itself comes with the Preferences work;
// until then this entry point is a stub that only notes the request in the debug output.
void showPreferencesDialog();
