# The Debian package, built by CPack (make package): the program with everything that
# resources/ installs, under /usr, its library dependencies computed by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zygora)
set(CPACK_PACKAGE_VENDOR "Zygora developers")
set(CPACK_PACKAGE_CONTACT "Zygora developers <maintainers@users.noreply.c-seed-fd559905.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "population genetics simulation for biology lessons")
set(CPACK_PACKAGE_DESCRIPTION [[
Zygora follows one gene with two alleles through the generations of a
population of fixed size, under genetic drift, mutation in both directions
and selection through the reproductive fitness of the three genotypes. It
shows each run as line charts of the allele or genotype frequencies and as
tables, and saves start values and chart colours in small files.

The user interface is in German.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The status panels and the tables set their texts in the condensed DejaVu face.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-extra)
# Qt's own dialogs speak German only with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(ZYGORA_DEBIAN_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})

# What Debian asks of every package besides the program: its copyright and the changelog, whose
# newest entry is this version on its release date.
execute_process(COMMAND date --utc --rfc-email --date ${ZYGORA_RELEASE_DATE}
    OUTPUT_VARIABLE ZYGORA_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
configure_file(resources/debian/changelog.in debian/changelog @ONLY)
zygora_gzip(${CMAKE_BINARY_DIR}/debian/changelog ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz)
install(FILES resources/debian/copyright ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz
        DESTINATION share/doc/zygora)
install(FILES resources/debian/lintian-overrides DESTINATION share/lintian/overrides
        RENAME zygora)

# A stripped program also loses the compiler's notes, as in Debian's own packages.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/zygora\" COMMAND_ERROR_IS_FATAL ANY)
    endif()")

include(CPack)
