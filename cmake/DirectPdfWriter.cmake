# Whether the report's own PDF writer (src/outputs/report/reportpdfwriter.cpp
# and reportpdfshaper.cpp) can be built. It records what Qt's PDF engine
# would be given for a text, which only Qt's private text classes expose,
# and those change between Qt versions without notice: the writer is built
# only against the Qt series it was written for, with the private Gui
# headers there and the classes as it uses them. Otherwise the report
# always goes through Qt's own PDF writer (QPdfWriter), slower but the same
# on paper.
#
#   ZENDRIK_DIRECT_PDF            AUTO (build it when it can be), ON (it must
#                                 be: configuring fails otherwise), OFF
#   ZENDRIK_DIRECT_PDF_QT_SERIES  the Qt series the writer was written for

set(ZENDRIK_DIRECT_PDF AUTO CACHE STRING
    "Build the report's own fast PDF writer on Qt's private text classes: AUTO, ON or OFF")
set_property(CACHE ZENDRIK_DIRECT_PDF PROPERTY STRINGS AUTO ON OFF)
set(ZENDRIK_DIRECT_PDF_QT_SERIES 6.4 CACHE STRING
    "The Qt series whose private text classes the report's own PDF writer was written for")

set(ZENDRIK_DIRECT_PDF_PROBE "${CMAKE_CURRENT_LIST_DIR}/directpdfprobe.cpp")

# Sets `result` to ON when the writer is to be built, OFF when not, and says
# which writer the report will take and why.
function(zendrik_choose_pdf_writer result)
  string(TOUPPER "${ZENDRIK_DIRECT_PDF}" wanted)
  if(NOT wanted MATCHES "^(AUTO|ON|OFF)$")
    message(FATAL_ERROR "ZENDRIK_DIRECT_PDF is AUTO, ON or OFF, not '${ZENDRIK_DIRECT_PDF}'")
  endif()
  set(reason "")
  if(wanted STREQUAL "OFF")
    set(reason "ZENDRIK_DIRECT_PDF is OFF")
  endif()

  if(NOT reason)
    set(qt_version "${Qt6Gui_VERSION}")
    string(REGEX MATCH "^[0-9]+\\.[0-9]+" qt_series "${qt_version}")
    if(NOT qt_series STREQUAL ZENDRIK_DIRECT_PDF_QT_SERIES)
      set(reason "it is written for Qt ${ZENDRIK_DIRECT_PDF_QT_SERIES}, this is Qt ${qt_version}")
    endif()
  endif()

  if(NOT reason)
    if(NOT TARGET Qt6::GuiPrivate)
      set(reason "Qt's private Gui module is missing")
    else()
      get_target_property(private_includes Qt6::GuiPrivate INTERFACE_INCLUDE_DIRECTORIES)
      set(found FALSE)
      foreach(dir ${private_includes})
        if(EXISTS "${dir}/QtGui/private/qfontengine_p.h")
          set(found TRUE)
        endif()
      endforeach()
      if(NOT found)
        set(reason "Qt's private Gui headers are missing (Debian: qt6-base-private-dev)")
      endif()
    endif()
  endif()

  if(NOT reason)
    # The classes as the writer uses them: compiled, not linked.
    file(READ "${ZENDRIK_DIRECT_PDF_PROBE}" probe_source)
    include(CheckCXXSourceCompiles)
    include(CMakePushCheckState)
    cmake_push_check_state(RESET)
    set(CMAKE_REQUIRED_LIBRARIES Qt6::GuiPrivate)
    set(CMAKE_REQUIRED_FLAGS -fPIC)
    set(CMAKE_REQUIRED_QUIET ON)
    set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
    # The answer is cached per Qt version and probe.
    string(SHA1 probe_hash "${probe_source}")
    string(SUBSTRING "${probe_hash}" 0 8 probe_hash)
    string(MAKE_C_IDENTIFIER "ZENDRIK_DIRECT_PDF_PROBE_${Qt6Gui_VERSION}_${probe_hash}" probe_result)
    check_cxx_source_compiles("${probe_source}" ${probe_result})
    cmake_pop_check_state()
    if(NOT ${probe_result})
      set(reason "Qt ${Qt6Gui_VERSION}'s private text classes are not as it expects")
    endif()
  endif()

  if(reason)
    if(wanted STREQUAL "ON")
      message(STATUS "zendrik: PDF export: the report's own PDF writer cannot be built (${reason})")
      message(FATAL_ERROR "ZENDRIK_DIRECT_PDF is ON, but the report's own PDF writer cannot be built")
    endif()
    message(STATUS "zendrik: PDF export: Qt's own PDF writer only (${reason})")
    set(${result} OFF PARENT_SCOPE)
  else()
    message(STATUS "zendrik: PDF export: the report's own PDF writer (Qt ${Qt6Gui_VERSION} private text classes)")
    set(${result} ON PARENT_SCOPE)
  endif()
endfunction()
