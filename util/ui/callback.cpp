/*
 * Defines the constructor and destructor; moc generates the signal bodies.
 */
#include "callback.h"

namespace util::ui {

Callback::Callback(QObject *parent) : QObject(parent) {}

Callback::~Callback() = default;

} // namespace util::ui
