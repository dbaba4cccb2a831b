# The targets `content` (content/ built into CONTENT_DIR) and `checked_content` (the same, and the game accepts it).

set(EMBERWING_PREBUILT_CONTENT "" CACHE PATH "Content that another build folder keeps up to date")
if(EMBERWING_PREBUILT_CONTENT)
  set(CONTENT_DIR ${EMBERWING_PREBUILT_CONTENT})
  file(CREATE_LINK ${CONTENT_DIR} ${CMAKE_BINARY_DIR}/content SYMBOLIC)
  add_custom_target(content)
  add_custom_target(checked_content)
  return()
endif()

set(CONTENT_DIR ${CMAKE_BINARY_DIR}/content)

sources_in(build_content_sources tools/build_content)
add_executable(build_content ${build_content_sources} tools/build_content/main.cpp)
target_include_directories(build_content PRIVATE tools)
target_link_libraries(build_content PRIVATE jsonnet)

# It runs in every build and works out by itself what has changed; the manifest changes only if something has.
add_custom_target(content ALL
  COMMAND build_content ${CMAKE_SOURCE_DIR}/content ${CONTENT_DIR}
  BYPRODUCTS ${CONTENT_DIR}/.manifest
  COMMENT "Building the content" VERBATIM)

add_executable(check_content tools/check_content/main.cpp)
target_link_libraries(check_content PRIVATE engine game host)
add_custom_command(OUTPUT content.checked
  COMMAND check_content ${CONTENT_DIR} ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests
  COMMAND ${CMAKE_COMMAND} -E touch content.checked
  DEPENDS check_content content ${CONTENT_DIR}/.manifest
  COMMENT "Checking the content" VERBATIM)
add_custom_target(checked_content ALL DEPENDS content.checked)

# The later chapters as one file, for a build that downloads them.
add_executable(pack_bundle tools/pack_bundle/main.cpp)
target_link_libraries(pack_bundle PRIVATE engine)
add_custom_target(bundle COMMAND pack_bundle ${CONTENT_DIR} ${CMAKE_BINARY_DIR}/chapters.bundle VERBATIM)
add_dependencies(bundle checked_content)
