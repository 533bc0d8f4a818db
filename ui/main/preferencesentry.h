#pragma once

// Opens the Preferences dialog modally, centred in the available desktop area, and deletes it
// when it closes.
void showPreferencesDialog();
// The same, opened at the option to read cookies from the browser.
void showCookiePreferences();
