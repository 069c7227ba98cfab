# Compiler settings, and the three kinds of target the project is made of: layers, QML modules and tests.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers $<$<BOOL:${SOLK_WERROR}>:-Werror>)
add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=0x060400 QT_NO_FOREACH)

if(CMAKE_UNITY_BUILD)
    # GCC takes a source that is included for a header, where an unnamed namespace would be suspect.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endif()

if(SOLK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    # The settings let several checkouts share one cache, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

# Parsing Qt's headers is most of the compile time, so targets that link the same Qt modules share them
# precompiled: `solk_precompile(target core)`, `quick` or `test`.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
function(_solk_precompiled_headers name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINK" ${ARGN})
    add_library(solk_pch_${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(solk_pch_${name} PRIVATE ${ARG_LINK})
    target_precompile_headers(solk_pch_${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(core_headers <algorithm> <chrono> <functional> <memory> <optional> <variant> <QCoreApplication> <QDateTime>
    <QDebug> <QImage> <QJsonArray> <QJsonDocument> <QJsonObject> <QObject> <QPointer> <QUrl>)
set(quick_headers ${core_headers} <QAbstractListModel> <QQmlEngine> <QQuickItem> <QQuickWindow>)
find_package(GTest REQUIRED)
_solk_precompiled_headers(core HEADERS ${core_headers} LINK Qt6::Gui Qt6::Network)
_solk_precompiled_headers(quick HEADERS ${quick_headers} LINK Qt6::Quick)
_solk_precompiled_headers(test HEADERS ${quick_headers} <gmock/gmock.h> LINK Qt6::Quick GTest::gmock)

function(solk_precompile target name)
    get_target_property(libraries solk_pch_${name} LINK_LIBRARIES)
    target_link_libraries(${target} PUBLIC ${libraries})
    target_precompile_headers(${target} REUSE_FROM solk_pch_${name})
endfunction()

# Makes `folders` of src/ part of `target`. Only those folders, and the ones of the targets it links, are on
# its include path, so an include that points to a higher layer does not compile.
function(_solk_own_folders target folders)
    set(include_root ${PROJECT_BINARY_DIR}/include/${target})
    foreach(folder IN LISTS folders)
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${include_root}/${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${include_root}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${include_root})
    # Automatic moc runs again when a file it knows has changed, but not when a glob has found a new one.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
endfunction()

function(_solk_files out folders)
    set(patterns)
    foreach(extension IN LISTS ARGN)
        list(TRANSFORM folders APPEND /*.${extension} OUTPUT_VARIABLE more)
        list(APPEND patterns ${more})
    endforeach()
    list(TRANSFORM patterns PREPEND ${PROJECT_SOURCE_DIR}/src/)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# A layer without Qt Quick, made of every source in FOLDERS (relative to src/).
function(solk_layer target)
    cmake_parse_arguments(ARG "" "" "FOLDERS;LINK" ${ARGN})
    _solk_files(sources "${ARG_FOLDERS}" h cpp)
    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    _solk_own_folders(${target} "${ARG_FOLDERS}")
    target_link_libraries(${target} PUBLIC ${ARG_LINK})
    solk_precompile(${target} core)
endfunction()

# A layer that is also a static QML module, made of every source and QML file in FOLDERS (or of FILES).
# Its QML files lie side by side under qrc:/qt/qml/<URI as a path>/, whatever folder they come from.
# Linking the target is enough to import the module. Each module needs a CMakeLists.txt of its own.
function(solk_module target)
    cmake_parse_arguments(ARG "" "URI" "FOLDERS;FILES;LINK;DEPENDENCIES" ${ARGN})
    if(ARG_FILES)
        set(files ${ARG_FILES})
    else()
        _solk_files(files "${ARG_FOLDERS}" h cpp qml)
    endif()
    set(sources)
    set(views)
    set(header_folders)
    foreach(file IN LISTS files)
        cmake_path(GET file FILENAME name)
        cmake_path(GET file PARENT_PATH folder)
        if(name MATCHES "\\.qml$")
            cmake_path(RELATIVE_PATH file OUTPUT_VARIABLE view)
            set_source_files_properties(${view} PROPERTIES QT_RESOURCE_ALIAS ${name})
            list(APPEND views ${view})
        else()
            list(APPEND sources ${file})
            list(APPEND header_folders ${folder})
        endif()
    endforeach()

    add_library(${target} STATIC)
    # The views only bind, so compiling them to C++ would cost build time and gain nothing.
    set_target_properties(${target} PROPERTIES AUTOMOC ON QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    if(NOT SOLK_COMPILE_QML)
        set(uncompiled NO_CACHEGEN)
    endif()
    qt_add_qml_module(${target} URI ${ARG_URI} VERSION 1.0 RESOURCE_PREFIX /qt/qml ${uncompiled}
                      IMPORT_PATH ${QT_QML_OUTPUT_DIRECTORY} DEPENDENCIES QtQuick ${ARG_DEPENDENCIES}
                      SOURCES ${sources} QML_FILES ${views})
    _solk_own_folders(${target} "${ARG_FOLDERS}")
    # The generated type registration includes headers by their bare names.
    list(REMOVE_DUPLICATES header_folders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
                                PROPERTIES INCLUDE_DIRECTORIES "${header_folders}")
    target_link_libraries(${target} PUBLIC ${ARG_LINK} INTERFACE ${target}plugin)
    solk_precompile(${target} quick)
endfunction()

# One test program, made of every source in `folder` (relative to tests/).
function(solk_tests folder)
    cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
    string(REPLACE "/" "_" target test_${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
    add_executable(${target} ${sources})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_link_libraries(${target} PUBLIC solk_test_main ${ARG_LINK})
    solk_precompile(${target} test)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT 300)
endfunction()
