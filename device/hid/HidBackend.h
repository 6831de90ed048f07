#pragma once

#include "HidApi.h"

#include <QStringList>
#include <memory>

// Chooses, once per process, where the device link finds its HID interfaces: the
// virtual T6 mouse when the command line holds --virtual-mouse[=OPTIONS] or the
// environment sets T6CONFIG_VIRTUAL_MOUSE[=OPTIONS], else the real devices via hidapi.
namespace HidBackend {

bool virtualRequested(const QStringList& arguments);

// Builds the backend for these arguments and the environment and makes it current.
// Bad virtual-mouse options are described in warnings and ignored.
std::shared_ptr<HidApi> select(const QStringList& arguments, QStringList* warnings = nullptr);

// The backend chosen by select(); without a choice, the one the environment alone picks.
std::shared_ptr<HidApi> current();
void setCurrent(std::shared_ptr<HidApi> api);

} // namespace HidBackend
