# The sources of the automation library, shared by its CMake target and the standalone fuzz build.
set(AUTOMATION_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/src/bstr.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/com_init.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/error_message.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/variant.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/safe_array.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/decimal.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/ole_date.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/number_text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/change_type.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/culture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/src/var_conversions.cpp)
set(AUTOMATION_INCLUDE_DIR ${CMAKE_CURRENT_LIST_DIR}/include)
