# Qt 5, Qwt 6.1 and FFTW 3 from Debian's packages.
find_package(Qt5 5.11 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Multimedia Network Svg Test LinguistTools)
# QtTest defines the build folder's absolute path in every test file for
# QFINDTESTDATA, which no test uses; it would make each clone's test compiles
# differ, so the compiler cache of one clone could not serve another.
get_target_property(qt_test_definitions Qt5::Test INTERFACE_COMPILE_DEFINITIONS)
list(FILTER qt_test_definitions EXCLUDE REGEX "^QT_TESTCASE_BUILDDIR=")
set_target_properties(Qt5::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${qt_test_definitions}")
find_package(PkgConfig REQUIRED)
pkg_check_modules(FFTW3 REQUIRED IMPORTED_TARGET fftw3)
# zlib unpacks and packs the OpenDocument files the report export completes.
find_package(ZLIB REQUIRED)

find_path(QWT_INCLUDE_DIR qwt_plot.h PATHS /usr/include/qwt /usr/include/qwt-qt5 /usr/local/include/qwt)
find_library(QWT_LIBRARY NAMES qwt-qt5 qwt6-qt5 qwt)
if(NOT QWT_INCLUDE_DIR OR NOT QWT_LIBRARY)
  message(FATAL_ERROR "Qwt 6.1 for Qt 5 not found (Debian: libqwt-qt5-dev)")
endif()
add_library(Qwt::Qwt UNKNOWN IMPORTED)
set_target_properties(Qwt::Qwt PROPERTIES
  IMPORTED_LOCATION ${QWT_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${QWT_INCLUDE_DIR}
  INTERFACE_LINK_LIBRARIES "Qt5::Widgets;Qt5::PrintSupport;Qt5::Svg")
