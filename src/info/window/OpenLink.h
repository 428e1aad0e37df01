#pragma once

class QUrl;

namespace velinor {

// Hands a web or mail address to the system's browser or mail program and goes on at once.
// Any other address is not opened; a line on standard error says so.
void openLink(const QUrl& address);

} // namespace velinor
