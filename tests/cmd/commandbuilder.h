// A table column of the command tests: a function that makes the command.
#pragma once

#include <QMetaType>

#include <functional>

#include "cmd/command.h"

using Builder = std::function<CommandPtr()>;
Q_DECLARE_METATYPE(Builder)
