# Run by CPack once it has made the Debian packages (CPACK_POST_BUILD_SCRIPTS). Each package is
# unpacked, mended where CPack gets it wrong, and built again with dpkg-deb:
# - Installed-Size: CPack adds up the sizes of the files it packs and follows links, so the
#   command's link in /usr/bin counted as a second copy of the program. It is computed again as
#   dpkg-gencontrol does: a file's size in KiB rounded down, plus one; one for any other entry.
# - md5sums: CPack names the debug package's files by their paths in its staging directory. The
#   list is written again from the contents.
# - The debug package holds data, not programs (its files get mode 0644), and its documentation
#   directory is a link to the program's, which holds the copyright, as in Debian's -dbgsym
#   packages.
cmake_policy(SET CMP0009 NEW)

function(q5_installed_size root out)
    file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${root}" "${root}/*")
    set(kib 0)
    foreach(entry IN LISTS entries)
        if(entry MATCHES "^DEBIAN(/|$)")
            continue()
        endif()
        if(IS_SYMLINK "${root}/${entry}" OR IS_DIRECTORY "${root}/${entry}")
            math(EXPR kib "${kib} + 1")
        else()
            file(SIZE "${root}/${entry}" bytes)
            math(EXPR kib "${kib} + ${bytes} / 1024 + 1")
        endif()
    endforeach()
    set(${out} ${kib} PARENT_SCOPE)
endfunction()

function(q5_write_md5sums root)
    file(GLOB_RECURSE files RELATIVE "${root}" "${root}/*")
    list(SORT files)
    set(sums "")
    foreach(file IN LISTS files)
        if(file MATCHES "^DEBIAN/" OR IS_SYMLINK "${root}/${file}")
            continue()
        endif()
        file(MD5 "${root}/${file}" sum)
        string(APPEND sums "${sum}  ${file}\n")
    endforeach()
    file(WRITE "${root}/DEBIAN/md5sums" "${sums}")
endfunction()

function(q5_mend_debug_package root control)
    if(NOT control MATCHES "\nAuto-Built-Package: debug-symbols\n")
        return()
    endif()
    file(GLOB_RECURSE debug_files "${root}/usr/lib/debug/*")
    foreach(file IN LISTS debug_files)
        file(CHMOD "${file}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    endforeach()
    string(REGEX MATCH "\nPackage: ([^\n]+)\n" match "${control}")
    set(package "${CMAKE_MATCH_1}")
    string(REGEX MATCH "\nDepends: ([^ ]+) \\(= " match "${control}")
    set(program_package "${CMAKE_MATCH_1}")
    file(MAKE_DIRECTORY "${root}/usr/share/doc")
    file(CREATE_LINK "${program_package}" "${root}/usr/share/doc/${package}" SYMBOLIC)
endfunction()

function(q5_mend_package package)
    set(root "${package}.contents")
    file(REMOVE_RECURSE "${root}")
    execute_process(COMMAND dpkg-deb --raw-extract "${package}" "${root}"
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "dpkg-deb --raw-extract ${package} failed")
    endif()
    file(READ "${root}/DEBIAN/control" control)
    q5_mend_debug_package("${root}" "${control}")
    q5_write_md5sums("${root}")
    q5_installed_size("${root}" kib)
    string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control
        "${control}")
    file(WRITE "${root}/DEBIAN/control" "${control}")
    # xz as Debian packs; gzip for the debug symbols, ten times the size of the programs, which
    # would keep xz busy for half a minute.
    set(compression xz)
    if(control MATCHES "\nAuto-Built-Package: debug-symbols\n")
        set(compression gzip)
    endif()
    execute_process(
        COMMAND dpkg-deb --root-owner-group -Z${compression} --build "${root}" "${package}"
        OUTPUT_QUIET RESULT_VARIABLE failed)
    file(REMOVE_RECURSE "${root}")
    if(failed)
        message(FATAL_ERROR "dpkg-deb --build ${package} failed")
    endif()
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    q5_mend_package("${package}")
endforeach()
