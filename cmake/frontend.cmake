# The desktop front end: SDL2 window, input and sound, OpenGL 3.3 through Mesa, Dear ImGui.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
find_package(OpenGL REQUIRED)
target_link_libraries(fivedays-desktop PRIVATE PkgConfig::SDL2 PkgConfig::IMGUI OpenGL::GL)
target_compile_definitions(fivedays-desktop PRIVATE FIVEDAYS_HAS_FRONTEND GL_GLEXT_PROTOTYPES)
