// The chat client's mail preferences, put into one preset through its preferences screen.
#pragma once

// Opens the preferences through the toolbar menu, then the mail preferences, clears their first
// and sixth checkboxes and sets the second, confirms, and closes the preferences window. Waits,
// yielding, for each screen, without a time-out.
void ApplyPresetMailPreferences();
