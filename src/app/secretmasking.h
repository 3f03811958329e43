#pragma once

#include <QString>

// The text of a log message with every secret replaced by "***": the whole value of each key
// that names a password, a Wi-Fi key, a secret or a token, the user-info of each URL, and crypt
// password hashes. A message may hold several lines; each is read on its own.
QString maskLogSecrets(const QString &text);
