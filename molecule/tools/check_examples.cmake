# Holds the shipped examples, help page, colour preview and reader seeds to
# what molecule_make_examples writes today: a change to the builders that
# alters a molecule shows here until the files are written again with
#   molecule_make_examples molecule/res fuzz/corpus/molecule_document
# Run by CTest with TOOL, RES, CORPUS and WORK set.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/res" "${WORK}/corpus")
execute_process(COMMAND "${TOOL}" "${WORK}/res" "${WORK}/corpus" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "molecule_make_examples failed: ${rc}")
endif()
set(stale)
set(count 0)
foreach(pair "res;${RES}" "corpus;${CORPUS}")
  list(GET pair 0 made)
  list(GET pair 1 shipped)
  file(GLOB_RECURSE files RELATIVE "${WORK}/${made}" "${WORK}/${made}/*")
  foreach(f IN LISTS files)
    math(EXPR count "${count} + 1")
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${WORK}/${made}/${f}" "${shipped}/${f}"
                    RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
      list(APPEND stale "${shipped}/${f}")
    endif()
  endforeach()
endforeach()
if(count LESS 20)
  message(FATAL_ERROR "molecule_make_examples wrote only ${count} files")
endif()
if(stale)
  list(JOIN stale "\n  " shown)
  message(FATAL_ERROR "not as the builders make them now:\n  ${shown}")
endif()
message(STATUS "${count} files as the builders make them")
