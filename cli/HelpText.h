#pragma once

#include <QString>

namespace velinor::cli {

QString helpText();
QString versionText();

} // namespace velinor::cli
