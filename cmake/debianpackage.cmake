# `make package`: build/brenvik-dictionary_<version>_<arch>.deb from the
# install rules, installed under /usr, its library dependencies found by
# dpkg-shlibdeps from what the program really links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
# The extended description, its lines within the 80 columns Debian allows.
set(CPACK_PACKAGE_DESCRIPTION
    "A small desktop dictionary: browse the head words or type the start of a\nword, read the meaning beside the list, and add, edit or delete entries.\nThe dictionaries are plain text files in the user's data folder.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Brenvik Dictionary developers <dev@brenvik-dictionary.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugin at run time, which no library link shows.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# WordNet's irregular English forms, without which only regular forms are
# found; Hunspell's word lists, without which every word the dictionary lacks
# is taken for a misspelling; the Indonesian thesaurus, without which no
# Indonesian word of the same meaning is offered.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, wordnet-base, hunspell-en-us, hunspell-id, mythes-id")
include(CPack)
