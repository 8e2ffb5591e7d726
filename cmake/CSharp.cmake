# C# assemblies are compiled with Mono's mcs against the 4.6.1 reference profile.
#
#   add_csharp_assembly(<target>
#     OUTPUT <file name, e.g. Foo.dll or Foo.exe>
#     [TARGET library|exe]            (default library)
#     SOURCES <files or globs...>     (globs are expanded with CONFIGURE_DEPENDS)
#     [REFERENCES <System.Xml.dll ...|absolute paths|csharp targets>]
#     [FLAGS <extra mcs flags>])
#
# The assembly is written to ${VELORIN_OUT_DIR}; the target property CSHARP_OUTPUT holds its path.
find_program(MCS_EXECUTABLE mcs REQUIRED)
find_program(MONO_EXECUTABLE mono REQUIRED)

function(add_csharp_assembly target)
  cmake_parse_arguments(CS "" "OUTPUT;TARGET" "SOURCES;REFERENCES;FLAGS" ${ARGN})
  if(NOT CS_TARGET)
    set(CS_TARGET library)
  endif()
  set(sources)
  foreach(src IN LISTS CS_SOURCES)
    if(src MATCHES "[*?]")
      file(GLOB_RECURSE matched CONFIGURE_DEPENDS ${src})
      list(SORT matched)
      list(APPEND sources ${matched})
    else()
      get_filename_component(abs ${src} ABSOLUTE)
      list(APPEND sources ${abs})
    endif()
  endforeach()
  set(refs)
  set(deps)
  foreach(ref IN LISTS CS_REFERENCES)
    if(TARGET ${ref})
      get_target_property(ref_path ${ref} CSHARP_OUTPUT)
      list(APPEND refs "-r:${ref_path}")
      list(APPEND deps ${ref} ${ref_path})
    else()
      list(APPEND refs "-r:${ref}")
    endif()
  endforeach()
  set(output ${VELORIN_OUT_DIR}/${CS_OUTPUT})
  set(rsp ${CMAKE_CURRENT_BINARY_DIR}/${target}.sources.rsp)
  string(REPLACE ";" "\n" rsp_text "${sources}")
  file(GENERATE OUTPUT ${rsp} CONTENT "${rsp_text}\n")
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${MCS_EXECUTABLE} -sdk:4.6.1 -nologo -debug- -optimize+ -warn:4 -nowarn:1591
            -target:${CS_TARGET} -out:${output} ${refs} ${CS_FLAGS} @${rsp}
    DEPENDS ${sources} ${deps} ${rsp}
    COMMENT "Compiling C# ${CS_OUTPUT}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${output})
  set_target_properties(${target} PROPERTIES CSHARP_OUTPUT ${output})
endfunction()
