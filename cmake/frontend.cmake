# The desktop front end: SDL2 window, input and sound, OpenGL 3.3 through Mesa, Dear ImGui.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
find_package(OpenGL REQUIRED)
target_link_libraries(fivedays-desktop PRIVATE PkgConfig::SDL2 PkgConfig::IMGUI OpenGL::GL)
target_compile_definitions(fivedays-desktop PRIVATE FIVEDAYS_HAS_FRONTEND GL_GLEXT_PROTOTYPES)

# The desktop frame's cost at each quality level, measured in one run; it needs a display.
if(FIVEDAYS_BENCH)
  find_package(benchmark REQUIRED)
  add_executable(desktop_frame_bench bench/desktop/desktop_frame_bench.cpp app/desktop/gl_renderer.cpp
                                     app/desktop/gl_particles.cpp)
  target_compile_options(desktop_frame_bench PRIVATE ${FIVEDAYS_WARNINGS})
  target_link_libraries(desktop_frame_bench PRIVATE app_lib benchmark::benchmark PkgConfig::SDL2 PkgConfig::IMGUI
                                                    OpenGL::GL)
  target_compile_definitions(desktop_frame_bench PRIVATE GL_GLEXT_PROTOTYPES)
endif()
