# The installed tree, which is also the content of a release.
set(id app.quillory.Quillory)
set(icons share/icons/hicolor)

install(TARGETS quillory DESTINATION bin)
install(FILES resources/images/BrandMark.svg DESTINATION ${icons}/scalable/apps RENAME ${id}.svg)
install(FILES resources/images/MenuBarMark.svg DESTINATION ${icons}/symbolic/apps RENAME ${id}-symbolic.svg)

# The updater replaces a folder only if it holds nothing but the files that are listed here.
file(CONFIGURE OUTPUT generated/release.json CONTENT [[
{
  "version": "@QUILLORY_VERSION@",
  "build": @QUILLORY_BUILD@,
  "files": [
    "bin/quillory",
    "share/applications/@id@.desktop",
    "@icons@/scalable/apps/@id@.svg",
    "@icons@/symbolic/apps/@id@-symbolic.svg",
    "share/quillory/release.json"
  ]
}
]] @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/generated/release.json DESTINATION share/quillory)

install(SCRIPT cmake/InstallDesktopEntry.cmake)
