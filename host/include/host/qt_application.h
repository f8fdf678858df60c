// The process's one QApplication, which the host owns and every module's windows share.
#pragma once

#include <QApplication>

#include <memory>

namespace host {

std::unique_ptr<QApplication> makeApplication();

}  // namespace host
