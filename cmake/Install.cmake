# The installed tree, which is also the content of a release.
set(id app.quillory.Quillory)
set(icons share/icons/hicolor)

install(TARGETS quillory quillory-speech quillory-clipboard DESTINATION bin)
install(TARGETS quillory-secret-service quillory-release-archive DESTINATION lib/quillory)
install(FILES ${PROJECT_BINARY_DIR}/lib/quillory/quillory-secret-service.imports
    ${PROJECT_BINARY_DIR}/lib/quillory/quillory-release-archive.imports DESTINATION lib/quillory)
install(FILES resources/images/BrandMark.svg DESTINATION ${icons}/scalable/apps RENAME ${id}.svg)
install(FILES resources/images/MenuBarMark.svg DESTINATION ${icons}/symbolic/apps RENAME ${id}-symbolic.svg)

install(CODE "set(version [[${QUILLORY_VERSION}]])\nset(build [[${QUILLORY_BUILD}]])")
install(SCRIPT cmake/FinishInstall.cmake)
