# Outside libraries, found once for the whole tree (scripts/deps.sh installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Network PrintSupport)
find_package(OpenSSL 3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
# The browser control lays the numbered headers and footers over its printed pages (libqpdf); its test reads
# the printed text back (poppler's C++ interface).
pkg_check_modules(QPDF REQUIRED IMPORTED_TARGET libqpdf)
pkg_check_modules(POPPLER_CPP REQUIRED IMPORTED_TARGET poppler-cpp)
# The QR symbols the LINE partner dialog draws (libqrencode, a general QR encoder).
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
find_path(HTTPLIB_INCLUDE_DIR httplib.h REQUIRED)
add_library(vk_httplib INTERFACE)
target_include_directories(vk_httplib SYSTEM INTERFACE ${HTTPLIB_INCLUDE_DIR})
target_link_libraries(vk_httplib INTERFACE OpenSSL::SSL OpenSSL::Crypto ZLIB::ZLIB Threads::Threads)
# The packaged cpp-httplib keeps part of its code in a shared library; the header alone does not link.
find_library(VK_HTTPLIB_LIBRARY NAMES cpp-httplib)
if(VK_HTTPLIB_LIBRARY)
  target_link_libraries(vk_httplib INTERFACE ${VK_HTTPLIB_LIBRARY})
endif()
target_compile_definitions(vk_httplib INTERFACE CPPHTTPLIB_OPENSSL_SUPPORT)
