#pragma once

#include <QString>

namespace quillory {

/// The folder that this program was started from, laid out as `cmake --install` lays it out, and the files of
/// Quillory's own in it. An update exchanges that folder for a new release while the program runs, and then
/// deletes the old one, with the program's own file in it; so a file is looked for in the folder as it now
/// stands, never beside the running program.
namespace OwnInstallation {

/// Found at the first call, which the program makes as it starts, before anything can move it.
QString folder();
/// bin/NAME: one of the helper programs.
QString program(const QString& name);
/// lib/quillory/NAME.so: one of the modules.
QString module(const QString& name);
/// Whether the folder holds every file that it was installed with. A build's folder lists none, and passes.
bool isComplete();

} // namespace OwnInstallation

} // namespace quillory
