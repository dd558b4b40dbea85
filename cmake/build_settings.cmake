# The settings of one build of the game: where its backend lives, the keys it presents and the links it
# opens. They are cache variables, so a deployment sets them with -D; the defaults are the shipped ones.
# Everything lands in one generated header, build_settings.h, through the target build_settings.

set(VASHTEL_BACKEND_ADDRESS "" CACHE STRING
    "Address of the hosted game backend, ending in /; empty starts the stand-in backend inside the game")
set(VASHTEL_REST_ADDRESS "" CACHE STRING
    "Address of the REST application, ending in /; empty uses the backend address")
set(VASHTEL_BATTLES_ADDRESS "" CACHE STRING
    "Address of the stored battles, ending in /; empty uses the backend address and battles/")
set(VASHTEL_APPLICATION_ID "Hv4NpRw8KdT2mXc6LqZ1sGf9BjY3nWe7PuA5rKo0" CACHE STRING "REST application id")
set(VASHTEL_REST_KEY "Jd8Wq3Lz6RnT0vBc5XyH2kMp9GsF4aUe1NoP7hQi" CACHE STRING "REST key")
set(VASHTEL_ADS_ANDROID_APP_KEY "508112937" CACHE STRING "App key of the rewarded ads on Android")
set(VASHTEL_ADS_IOS_APP_KEY "" CACHE STRING "App key of the rewarded ads on iOS")
set(VASHTEL_ADS_UNIT_ID "k7t3vb9q2mzx5rfa" CACHE STRING "The one rewarded ad unit")
set(VASHTEL_PREFERENCES_KEY "r5Tq8Wm2Zx7Lc4Nv" CACHE STRING "Key of the encrypted preferences, 16 characters")
set(VASHTEL_LEGAL_URL "https://vashtel.example/legal" CACHE STRING "The privacy and terms page")
option(VASHTEL_DEBUG_CONSOLE "Build the debug console into the game" ON)

string(LENGTH "${VASHTEL_PREFERENCES_KEY}" key_length)
if(NOT key_length EQUAL 16)
    message(FATAL_ERROR "VASHTEL_PREFERENCES_KEY must be 16 characters long")
endif()
if(VASHTEL_DEBUG_CONSOLE)
    set(VASHTEL_DEBUG_CONSOLE_VALUE true)
else()
    set(VASHTEL_DEBUG_CONSOLE_VALUE false)
endif()

configure_file(${PROJECT_SOURCE_DIR}/cmake/build_settings.h.in ${CMAKE_BINARY_DIR}/generated/build_settings.h @ONLY)
add_library(build_settings INTERFACE)
target_include_directories(build_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
