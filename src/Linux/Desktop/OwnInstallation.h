#pragma once

#include <QString>

namespace quillory {

/// The layout of an installation, as `cmake --install` makes it, and the folder that this program was started
/// from. An update exchanges that folder for a new release while the program runs, and then deletes the old
/// one, with the program's own file in it; so a file is looked for in the folder as it now stands, never
/// beside the running program.
namespace OwnInstallation {

/// Found at the first call, which the program makes as it starts, before anything can move it.
QString folder();
/// FOLDER/bin/NAME: one of the programs of the installation in `folder`.
QString programIn(const QString& folder, const QString& name);
/// FOLDER/lib/quillory/NAME.so: one of its modules.
QString moduleIn(const QString& folder, const QString& name);
/// Those of this program's own installation.
QString program(const QString& name);
QString module(const QString& name);
/// FOLDER/lib/quillory/NAME.imports, written as the module was built: a line "SYMBOL LIBRARY" for each
/// symbol that it takes from a library, which is named as the loader names it.
QString moduleImports(const QString& name);

} // namespace OwnInstallation

} // namespace quillory
