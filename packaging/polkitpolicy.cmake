# Writes the polkit policy of an installation (run at install time, see CMakeLists.txt): the
# template with the installation's paths, and after each English <description> and <message> its
# finished translations from the program's translation files (context "PolkitAction", listed in
# src/app/polkitmessages.h) as xml:lang entries, which polkit picks by the desktop's language.
#
# Input: Q5_POLICY_TEMPLATE, Q5_POLICY_OUTPUT, Q5_TRANSLATIONS_DIR, and the template's @…@ values.

# The text as lupdate writes it into a .ts file.
function(q5_ts_escaped text out)
    foreach(entity "&apos;:'" "&quot;:\"" "&lt;:<" "&gt;:>" "&amp;:&")
        string(REGEX MATCH "^([^:]*):(.*)$" pair "${entity}")
        string(REPLACE "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" text "${text}")
    endforeach()
    foreach(entity "&:&amp;" "<:&lt;" ">:&gt;" "':&apos;" "\":&quot;")
        string(REGEX MATCH "^(.):(.*)$" pair "${entity}")
        string(REPLACE "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" text "${text}")
    endforeach()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The finished translation of `source` (escaped) in the context PolkitAction of a .ts file's
# text, or "" when it has none.
function(q5_polkit_translation ts source out)
    set(${out} "" PARENT_SCOPE)
    string(FIND "${ts}" "<name>PolkitAction</name>" begin)
    if(begin EQUAL -1)
        return()
    endif()
    string(SUBSTRING "${ts}" ${begin} -1 context)
    string(FIND "${context}" "</context>" end)
    string(SUBSTRING "${context}" 0 ${end} context)
    set(opening "<source>${source}</source>")
    string(FIND "${context}" "${opening}" at)
    if(at EQUAL -1)
        return()
    endif()
    string(LENGTH "${opening}" length)
    math(EXPR at "${at} + ${length}")
    string(SUBSTRING "${context}" ${at} -1 message)
    string(FIND "${message}" "</message>" end)
    string(SUBSTRING "${message}" 0 ${end} message)
    if(message MATCHES "<translation>([^<]+)</translation>")
        set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    endif()
endfunction()

configure_file("${Q5_POLICY_TEMPLATE}" "${Q5_POLICY_OUTPUT}" @ONLY)
file(READ "${Q5_POLICY_OUTPUT}" rest)
file(GLOB ts_files "${Q5_TRANSLATIONS_DIR}/q5-orl-imager_*.ts")
list(SORT ts_files)

set(policy "")
set(text_element "\n( *)<(description|message)>([^<]*)</(description|message)>")
while(rest MATCHES "${text_element}")
    set(element "${CMAKE_MATCH_0}")
    set(indent "${CMAKE_MATCH_1}")
    set(tag "${CMAKE_MATCH_2}")
    set(english "${CMAKE_MATCH_3}")
    q5_ts_escaped("${english}" source)
    string(FIND "${rest}" "${element}" at)
    string(LENGTH "${element}" length)
    math(EXPR after "${at} + ${length}")
    string(SUBSTRING "${rest}" 0 ${after} head)
    string(SUBSTRING "${rest}" ${after} -1 rest)
    string(APPEND policy "${head}")
    foreach(ts_file IN LISTS ts_files)
        string(REGEX REPLACE ".*/q5-orl-imager_(.*)\\.ts$" "\\1" language "${ts_file}")
        file(READ "${ts_file}" ts)
        q5_polkit_translation("${ts}" "${source}" translation)
        # polkitd keeps only the text after the last entity reference of an element: quotes go
        # in as they are (and the texts hold no &, < or >).
        string(REPLACE "&apos;" "'" translation "${translation}")
        string(REPLACE "&quot;" "\"" translation "${translation}")
        if(NOT translation STREQUAL "" AND NOT translation STREQUAL english)
            string(APPEND policy
                "\n${indent}<${tag} xml:lang=\"${language}\">${translation}</${tag}>")
        endif()
    endforeach()
endwhile()
string(APPEND policy "${rest}")
file(WRITE "${Q5_POLICY_OUTPUT}" "${policy}")
