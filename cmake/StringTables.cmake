# The string tables (app/ui/translations/lumora_<language>.ts) serve every front end: made into
# a C++ source that app_shared compiles (app/shared/CMakeLists.txt), which the console and the
# administrator's prompt read without Qt and the window through its own translator, and into
# the polkit action's messages when installing. A table added to the folder is picked up by the
# next build.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB LUMORA_TS_FILES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/app/ui/translations/lumora_*.ts")
list(SORT LUMORA_TS_FILES)
set(LUMORA_STRING_TABLES_SCRIPT "${PROJECT_SOURCE_DIR}/cmake/string_tables.py")
set(LUMORA_STRING_TABLES_SOURCE "${CMAKE_BINARY_DIR}/generated/string_tables_data.cc")
