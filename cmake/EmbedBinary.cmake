# Embeds a file's bytes into a native target through .incbin in a named ELF section.
#
#   velorin_embed_binary(<target> SYMBOL <name> FILE <path> [SECTION <name>] [DEPENDS <targets>])
#
# Defines the hidden symbols <name>_start and <name>_end (const unsigned char[]) in <target>.
# The assembly stub is regenerated when the file changes, so the target relinks.
function(velorin_embed_binary target)
  cmake_parse_arguments(EB "" "SYMBOL;FILE;SECTION" "DEPENDS" ${ARGN})
  if(NOT EB_SECTION)
    set(EB_SECTION ".rodata.${EB_SYMBOL}")
  endif()
  set(stub ${CMAKE_CURRENT_BINARY_DIR}/${target}_${EB_SYMBOL}.S)
  file(GENERATE OUTPUT ${stub} CONTENT
"    .section ${EB_SECTION},\"a\"
    .balign 16
    .globl ${EB_SYMBOL}_start
    .hidden ${EB_SYMBOL}_start
${EB_SYMBOL}_start:
    .incbin \"${EB_FILE}\"
    .globl ${EB_SYMBOL}_end
    .hidden ${EB_SYMBOL}_end
${EB_SYMBOL}_end:
    .byte 0
    .section .note.GNU-stack,\"\",@progbits
")
  enable_language(ASM)
  target_sources(${target} PRIVATE ${stub})
  set_source_files_properties(${stub} PROPERTIES OBJECT_DEPENDS "${EB_FILE}")
  if(EB_DEPENDS)
    add_dependencies(${target} ${EB_DEPENDS})
  endif()
endfunction()
