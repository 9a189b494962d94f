# The updater's build settings: the update server's base address and the public key that every
# update image must be signed with, both built into the client (generated/QvUpdate.h).
#
# QV_UPDATE_SERVER: the HTTPS origin of the update server; the environment variable QV_UPDATE_SERVER
# replaces it at run time. The default is the demo host of the pbx-simulator program.
# QV_UPDATE_PUBLIC_KEY: a PEM file with the Ed25519 public key of the release signing key. Left
# empty, the build makes a test key pair of its own under <build>/update-test-key/ once, builds in
# its public half and hands the private half to the tests (QV_UPDATE_TEST_KEY).

set(QV_UPDATE_SERVER "https://pbx.quvera.test" CACHE STRING "Base address (HTTPS origin) of the update server")
set(QV_UPDATE_PUBLIC_KEY "" CACHE FILEPATH "PEM file of the Ed25519 public key that signs update images")

if(QV_UPDATE_PUBLIC_KEY)
    set(QV_UPDATE_TEST_KEY "")
    set(update_public_key ${QV_UPDATE_PUBLIC_KEY})
else()
    find_program(QV_OPENSSL openssl REQUIRED)
    set(key_dir ${CMAKE_BINARY_DIR}/update-test-key)
    set(QV_UPDATE_TEST_KEY ${key_dir}/private.pem)
    set(update_public_key ${key_dir}/public.pem)
    if(NOT EXISTS ${QV_UPDATE_TEST_KEY} OR NOT EXISTS ${update_public_key})
        file(MAKE_DIRECTORY ${key_dir})
        execute_process(COMMAND ${QV_OPENSSL} genpkey -algorithm ed25519 -out ${QV_UPDATE_TEST_KEY}
            RESULT_VARIABLE key_result ERROR_VARIABLE key_error)
        if(NOT key_result EQUAL 0)
            message(FATAL_ERROR "Could not make the update test key: ${key_error}")
        endif()
        file(CHMOD ${QV_UPDATE_TEST_KEY} PERMISSIONS OWNER_READ OWNER_WRITE)
        execute_process(COMMAND ${QV_OPENSSL} pkey -in ${QV_UPDATE_TEST_KEY} -pubout -out ${update_public_key}
            RESULT_VARIABLE key_result ERROR_VARIABLE key_error)
        if(NOT key_result EQUAL 0)
            message(FATAL_ERROR "Could not derive the update test key's public half: ${key_error}")
        endif()
    endif()
    message(STATUS "Update images: signed with the test key ${QV_UPDATE_TEST_KEY}")
endif()

file(READ ${update_public_key} QV_UPDATE_PUBLIC_KEY_PEM)
string(STRIP "${QV_UPDATE_PUBLIC_KEY_PEM}" QV_UPDATE_PUBLIC_KEY_PEM)
# One C string: PEM text holds no quotes or backslashes, only its line breaks need escaping.
string(REPLACE "\n" "\\n" QV_UPDATE_PUBLIC_KEY_PEM "${QV_UPDATE_PUBLIC_KEY_PEM}\n")
configure_file(${CMAKE_CURRENT_LIST_DIR}/QvUpdate.h.in ${CMAKE_BINARY_DIR}/generated/QvUpdate.h @ONLY)
