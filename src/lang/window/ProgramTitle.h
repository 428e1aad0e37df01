#pragma once

#include <QString>

namespace velinor {

// The program's title: application title, main-window caption and message-box caption.
inline const QString Tytul_programu = QStringLiteral("Mod Velinor v1.2");

} // namespace velinor
