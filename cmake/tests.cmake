find_package(GTest REQUIRED)
include(GoogleTest)

voidlark_sources(test_sources tests)
add_executable(voidlark-tests ${test_sources})
target_include_directories(voidlark-tests PRIVATE tests)
# For tests that play the shared steps of the playtests.
target_compile_definitions(voidlark-tests PRIVATE VOIDLARK_PLAYTESTS="${CMAKE_SOURCE_DIR}/tests/playtests")
target_link_libraries(voidlark-tests PRIVATE voidlark_driver machine_libraries server_libraries PkgConfig::TEST_HTTP
                      GTest::gmock_main)
target_precompile_headers(voidlark-tests PRIVATE ${VOIDLARK_PRECOMPILED_HEADERS} <gmock/gmock.h>)
# One process a test, so that no static of the game carries over.
# Suites whose names begin with "Long" run only in ./test --full.
set(discovery DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
gtest_discover_tests(voidlark-tests ${discovery} TEST_FILTER "-Long*" PROPERTIES TIMEOUT 600)
gtest_discover_tests(voidlark-tests ${discovery} TEST_FILTER "Long*" PROPERTIES TIMEOUT 3600 LABELS long)

add_test(NAME content COMMAND voidlark-check)
add_test(NAME layers COMMAND ${CMAKE_SOURCE_DIR}/tests/layers.sh ${CMAKE_SOURCE_DIR})

add_test(NAME window.closing COMMAND ${CMAKE_SOURCE_DIR}/tests/window/closing $<TARGET_FILE_DIR:voidlark>)
set_tests_properties(window.closing PROPERTIES LABELS window TIMEOUT 120)

# Scripts in a folder named "long" run only in ./test --full; those in one named "developer" get the cheat switch.
file(GLOB_RECURSE playtests CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} tests/playtests/*.play)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/playtests)
foreach(script IN LISTS playtests)
  cmake_path(GET script STEM name)
  set(options)
  if(script MATCHES "/developer/")
    set(options --developer)
  elseif(script MATCHES "/dead_server/")
    set(options --server http://127.0.0.1:1)
  endif()
  add_test(NAME play.${name} COMMAND voidlark-playtest ${options} ${CMAKE_SOURCE_DIR}/${script}
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/playtests)
  set_tests_properties(play.${name} PROPERTIES TIMEOUT 600)
  if(script MATCHES "/long/")
    set_tests_properties(play.${name} PROPERTIES LABELS long TIMEOUT 3600)
  endif()
endforeach()

add_test(NAME play.two_players COMMAND ${CMAKE_SOURCE_DIR}/tests/playtests/two_players/run.sh $<TARGET_FILE_DIR:voidlark-server>
         WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/playtests)
set_tests_properties(play.two_players PROPERTIES TIMEOUT 600)

# The monkey: twenty hours of play in ./test --full, ten minutes a seed and forty seeds a profile, four of them under the
# sanitizers (a release build plays a seed in about ten seconds, a sanitized one in about forty). The short runs are not
# "long", so that the sanitizers see them too.
function(voidlark_monkey_test profile)
  set(run ${CMAKE_SOURCE_DIR}/tests/playtests/monkey/run.sh $<TARGET_FILE:voidlark-playtest> ${profile})
  add_test(NAME monkey.${profile}_briefly COMMAND ${run} 2 1)
  set_tests_properties(monkey.${profile}_briefly PROPERTIES TIMEOUT 600)
  if(VOIDLARK_SANITIZE)
    add_test(NAME monkey.${profile}_sanitized COMMAND ${run} 10 37 40)
    set_tests_properties(monkey.${profile}_sanitized PROPERTIES TIMEOUT 1800)
  else()
    add_test(NAME monkey.${profile} COMMAND ${run} 10 1 36)
    set_tests_properties(monkey.${profile} PROPERTIES LABELS long TIMEOUT 3600)
  endif()
endfunction()
voidlark_monkey_test(new)
voidlark_monkey_test(midgame)
voidlark_monkey_test(finished)

# Kills in every step of a visit; the short run still sees each commit from both sides. It launches the game for each
# kill, until every commit has seen kills on both sides: a release build takes about two minutes, a sanitized one
# about nine.
set(kills ${CMAKE_SOURCE_DIR}/tests/playtests/kills/run.sh $<TARGET_FILE:voidlark-playtest>)
add_test(NAME kills_briefly COMMAND ${kills} 9)
if(VOIDLARK_SANITIZE)
  set_tests_properties(kills_briefly PROPERTIES TIMEOUT 1800)
else()
  set_tests_properties(kills_briefly PROPERTIES TIMEOUT 600)
endif()
add_test(NAME kills COMMAND ${kills} 200)
set_tests_properties(kills PROPERTIES LABELS long TIMEOUT 3600)

# The adventure's balance: see docs/balance.md. Each run leaves its table of flights in balance/.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/balance)
function(voidlark_balance_test name)
  add_test(NAME balance.${name} COMMAND voidlark-balance ${ARGN} --log ${CMAKE_BINARY_DIR}/balance/${name}.csv)
  set_tests_properties(balance.${name} PROPERTIES LABELS long TIMEOUT 3600)
endfunction()
voidlark_balance_test(career career)
voidlark_balance_test(still still)
voidlark_balance_test(bare bare --from 129)
voidlark_balance_test(difficulties difficulties --step 3)
foreach(difficulty normal hard insane)
  voidlark_balance_test(sweep_${difficulty} sweep --on ${difficulty})
endforeach()

# The run in a real window plays an installed copy, from a folder that has nothing to do with it.
set(installed ${CMAKE_BINARY_DIR}/installed)
add_test(NAME install COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${installed})
set_tests_properties(install PROPERTIES FIXTURES_SETUP installed LABELS window)
add_test(NAME window COMMAND ${CMAKE_SOURCE_DIR}/tests/window/real_window.sh ${installed}/bin/voidlark WORKING_DIRECTORY /)
set_tests_properties(window PROPERTIES FIXTURES_REQUIRED installed LABELS window PROCESSORS 2 TIMEOUT 400)

# The server against strangers and accidents: every attack of tools/server/attacks, in about two and a half minutes.
add_test(NAME server.attacks COMMAND ${CMAKE_SOURCE_DIR}/tools/server/attacks --server $<TARGET_FILE:voidlark-server>)
set_tests_properties(server.attacks PROPERTIES LABELS long TIMEOUT 600 PROCESSORS 2)
