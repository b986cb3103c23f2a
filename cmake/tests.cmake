find_package(GTest REQUIRED)
include(GoogleTest)

voidlark_sources(test_sources tests)
add_executable(voidlark-tests ${test_sources})
target_include_directories(voidlark-tests PRIVATE tests)
target_link_libraries(voidlark-tests PRIVATE voidlark_game machine_libraries server_libraries GTest::gmock_main)
target_precompile_headers(voidlark-tests PRIVATE ${VOIDLARK_PRECOMPILED_HEADERS} <gmock/gmock.h>)
# One process a test, so that no static of the game carries over.
gtest_discover_tests(voidlark-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)

add_test(NAME content COMMAND voidlark-check)
