# The Debian package: `cpack -G DEB` in a built tree writes merovin_<version>-<revision>_<arch>.deb
# there. The version is the project's; the library dependencies are read from the binary by
# dpkg-shlibdeps.
include(GNUInstallDirs)

set(MEROVIN_MAINTAINER "Merovin developers <merovin@example.org>")
set(MEROVIN_DEB_DIR ${PROJECT_SOURCE_DIR}/packaging/deb)

# The AppStream summary and description paragraphs as a package synopsis and long description,
# so that a package manager and a software centre say the same; lines fit in 80 columns once
# the control file indents them. The package speaks English: the translated ones stay out.
function(merovin_appstream_description metainfo summaryVar descriptionVar)
  file(READ ${metainfo} xml)
  string(REGEX REPLACE "<(summary|p) xml:lang=\"[^\"]*\">[^<]*</(summary|p)>" "" xml "${xml}")
  if(NOT xml MATCHES "<summary>([^<]+)</summary>")
    message(FATAL_ERROR "${metainfo}: no summary")
  endif()
  set(${summaryVar} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  string(REGEX MATCH "<description>.*</description>" description "${xml}")
  string(REGEX MATCHALL "<p>[^<]*</p>" paragraphs "${description}")
  string(REGEX REPLACE "<p>[^<]*</p>|[ \t\r\n]" "" rest "${description}")
  if(NOT rest STREQUAL "<description></description>" OR description MATCHES "[;&]")
    message(FATAL_ERROR "${metainfo}: a description of plain paragraphs, without ';' or entities")
  endif()
  set(wrapped)
  foreach(paragraph IN LISTS paragraphs)
    string(REGEX REPLACE "</?p>" "" paragraph "${paragraph}")
    string(STRIP "${paragraph}" paragraph)
    string(REGEX REPLACE "[ \t\r\n]+" ";" words "${paragraph}")
    set(text "")
    set(line "")
    foreach(word IN LISTS words)
      string(LENGTH "${line} ${word}" length)
      if(line STREQUAL "")
        set(line "${word}")
      elseif(length GREATER 78)
        string(APPEND text "${line}\n")
        set(line "${word}")
      else()
        string(APPEND line " ${word}")
      endif()
    endforeach()
    list(APPEND wrapped "${text}${line}")
  endforeach()
  list(JOIN wrapped "\n\n" wrapped)
  set(${descriptionVar} "${wrapped}" PARENT_SCOPE)
endfunction()

# An ISO date (2026-12-15) as a Debian changelog's trailer writes it (Tue, 15 Dec 2026 ...).
function(merovin_changelog_date isoDate outVar)
  if(NOT isoDate MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "not a date of the form YYYY-MM-DD: ${isoDate}")
  endif()
  set(isoYear ${CMAKE_MATCH_1})
  set(year ${isoYear})
  set(dayText ${CMAKE_MATCH_3})
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${dayText}")
  # Sakamoto's day of the week, 0 for Sunday.
  set(monthOffsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR monthIndex "${month} - 1")
  list(GET monthOffsets ${monthIndex} offset)
  if(month LESS 3)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR weekday
       "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${offset} + ${day}) % 7")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekdayName)
  list(GET months ${monthIndex} monthName)
  set(${outVar} "${weekdayName}, ${dayText} ${monthName} ${isoYear} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME merovin)
merovin_appstream_description(${PROJECT_SOURCE_DIR}/packaging/merovin.metainfo.xml.in
                              CPACK_PACKAGE_DESCRIPTION_SUMMARY CPACK_PACKAGE_DESCRIPTION)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${MEROVIN_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What Qt loads at run time and no library dependency brings: Mesa's OpenGL drivers, without
# which the view stays empty, and the platform plugin for Wayland sessions.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libgl1-mesa-dri)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# Whatever the umask of the one who packages.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# What every prefix gets, and the files only a Debian package carries.
set(CPACK_INSTALL_CMAKE_PROJECTS ${PROJECT_BINARY_DIR} ${PROJECT_NAME} ALL /
                                 ${PROJECT_BINARY_DIR} ${PROJECT_NAME} debian /)
include(CPack)

merovin_changelog_date(${MEROVIN_RELEASE_DATE} MEROVIN_CHANGELOG_DATE)
set(MEROVIN_DEB_VERSION ${CPACK_PACKAGE_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
set(changelog ${PROJECT_BINARY_DIR}/packaging/changelog.Debian)
configure_file(${MEROVIN_DEB_DIR}/changelog.in ${changelog} @ONLY)
merovin_gzip(${changelog})
install(FILES ${MEROVIN_DEB_DIR}/copyright ${changelog}.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/merovin COMPONENT debian EXCLUDE_FROM_ALL)
