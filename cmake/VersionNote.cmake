# Attaches version information to a native target as an ELF note (owner "Velorin", type 1), the
# counterpart of a Windows version resource. The host loader reads it back from the file through the
# program headers, so it survives stripping.
#
#   velorin_version_note(<target>
#     FILE_VERSION <major.minor.release.build>
#     [STRINGS <key=value> ...])
#
# The calling directory must have enabled ASM at file scope (enable_language(ASM)).
#
# Note descriptor: four little-endian 16-bit numbers (major, minor, release, build), then the
# key=value strings, each ended by a zero byte, then one more zero byte.
function(velorin_version_note target)
  cmake_parse_arguments(VN "" "FILE_VERSION" "STRINGS" ${ARGN})
  if(NOT VN_FILE_VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
    message(FATAL_ERROR "velorin_version_note(${target}): FILE_VERSION must be four numbers, got '${VN_FILE_VERSION}'")
  endif()
  set(parts ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
  foreach(part IN LISTS parts)
    if(part GREATER 65535)
      message(FATAL_ERROR "velorin_version_note(${target}): version part ${part} does not fit 16 bits")
    endif()
  endforeach()
  string(REPLACE ";" ", " shorts "${parts}")
  set(strings_asm "")
  foreach(entry IN LISTS VN_STRINGS)
    if(NOT entry MATCHES "^[A-Za-z][A-Za-z0-9]*=" OR entry MATCHES "[\"\\\\]")
      message(FATAL_ERROR "velorin_version_note(${target}): '${entry}' is not a key=value string without quotes or backslashes")
    endif()
    string(APPEND strings_asm "    .asciz \"${entry}\"\n")
  endforeach()
  set(stub ${CMAKE_CURRENT_BINARY_DIR}/${target}_version_note.S)
  file(GENERATE OUTPUT ${stub} CONTENT
"    .section .note.velorin.version,\"a\",@note
    .balign 4
    .long 8
    .long 2f - 1f
    .long 1
    .asciz \"Velorin\"
    .balign 4
1:  .short ${shorts}
${strings_asm}    .byte 0
2:  .balign 4
    .section .note.GNU-stack,\"\",@progbits
")
  target_sources(${target} PRIVATE ${stub})
endfunction()
