#pragma once

class QSettings;

// The settings file holds the saved customization's password hashes and Wi-Fi keys: only the
// user may read it. Creates it private when it does not exist yet and takes the other users'
// rights from an existing one; later rewrites keep its mode.
void settings_keep_private(const QSettings &settings);

// A settings file the user cannot write (made by root, say) is made anew with its content.
void settings_recreate_unwritable();
