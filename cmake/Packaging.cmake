# What `cmake --install` and CPack deliver to a C++ developer: the host library and the automation
# library, their headers, the CMake package Velorin (imported targets Velorin::Host, Velorin::Automation,
# Velorin::DispIds, Velorin::Client) and the pkg-config file velorin.pc; CPack turns the same files
# into a Debian package.
include(CMakePackageConfigHelpers)

set(VELORIN_CMAKE_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Velorin)

install(EXPORT VelorinTargets NAMESPACE Velorin:: DESTINATION ${VELORIN_CMAKE_PACKAGE_DIR}
        FILE VelorinTargets.cmake COMPONENT Development)
configure_package_config_file(${PROJECT_SOURCE_DIR}/packaging/VelorinConfig.cmake.in
  ${CMAKE_BINARY_DIR}/packaging/VelorinConfig.cmake
  INSTALL_DESTINATION ${VELORIN_CMAKE_PACKAGE_DIR})
# The ABI of the libraries and the dispatch identifiers change together with the first two numbers.
write_basic_package_version_file(${CMAKE_BINARY_DIR}/packaging/VelorinConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_BINARY_DIR}/packaging/VelorinConfig.cmake
              ${CMAKE_BINARY_DIR}/packaging/VelorinConfigVersion.cmake
        DESTINATION ${VELORIN_CMAKE_PACKAGE_DIR} COMPONENT Development)

# The .pc file finds its prefix from its own folder, so the installed tree may be moved or staged.
set(VELORIN_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH VELORIN_PKGCONFIG_TO_PREFIX /prefix/${VELORIN_PKGCONFIG_DIR} /prefix)
string(REGEX REPLACE "/$" "" VELORIN_PKGCONFIG_TO_PREFIX "${VELORIN_PKGCONFIG_TO_PREFIX}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/velorin.pc.in ${CMAKE_BINARY_DIR}/packaging/velorin.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/velorin.pc DESTINATION ${VELORIN_PKGCONFIG_DIR}
        COMPONENT Development)

# The Debian package. The host loads Mono's runtime and the class-library assemblies the managed
# library references at run time, so dpkg-shlibdeps cannot see them: they are named here. The ELF
# dependencies (libc6, libstdc++6, libgcc-s1, zlib1g) come from dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velorin)
set(CPACK_PACKAGE_VENDOR "Velorin Technologies")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Velorin Runtime Environment: .NET objects for native C++ programs")
set(CPACK_PACKAGE_CONTACT "Velorin Technologies <support@velorin.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${VELORIN_OUT_DIR})
set(velorin_mono_packages
  libmonosgen-2.0-1
  libmono-corlib4.5-cil
  libmono-system4.0-cil
  libmono-system-core4.0-cil
  libmono-system-xml4.0-cil
  libmono-system-xml-linq4.0-cil
  libmono-system-drawing4.0-cil
  libmono-system-windows-forms4.0-cil
  libmono-system-data4.0-cil
  libmono-system-numerics4.0-cil
  libmono-system-web-services4.0-cil)
list(TRANSFORM velorin_mono_packages APPEND " (>= 6.8)")
list(JOIN velorin_mono_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
include(CPack)
