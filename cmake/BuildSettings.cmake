# The operator's values: set them with -D when configuring. docs/embedding.md explains each.

# landlord_setting(NAME COUNT DEFAULT HELP) declares the cache value LANDLORD_NAME, a list of COUNT texts, and
# sets LANDLORD_NAME_LITERAL to those texts as C++.
function(landlord_setting name count default help)
  set(LANDLORD_${name} "${default}" CACHE STRING "${help}")
  set(values "${LANDLORD_${name}}")
  list(LENGTH values length)
  if(NOT length EQUAL count)
    message(FATAL_ERROR "LANDLORD_${name} needs ${count} value(s), separated by semicolons")
  endif()
  list(TRANSFORM values REPLACE ".+" "R\"setting(\\0)setting\"")
  list(JOIN values ", " literal)
  set(LANDLORD_${name}_LITERAL "${literal}" PARENT_SCOPE)
endfunction()

landlord_setting(ANALYTICS_KEY 1 "000000000000000000000000" "The analytics key: 24 lowercase hexadecimal digits")
landlord_setting(LOG_ENDPOINT 1 "http://127.0.0.1/InsertLog.aspx" "The terminal-log service")
landlord_setting(HALL_HOST 1 "localhost" "The hall server's host name")
landlord_setting(HALL_ADDRESSES 8 "127.0.0.1;127.0.0.2;127.0.0.3;127.0.0.4;127.0.0.5;127.0.0.6;127.0.0.7;127.0.0.8"
  "The hall's fall-back addresses")
landlord_setting(FIXED_HALL_ADDRESS 1 "127.0.0.1" "The hall of channel 7041")
landlord_setting(TEST_HALL_ADDRESS 1 "127.0.0.1" "The hall of a debug host")
landlord_setting(PROXY_ADDRESSES 2 "127.0.0.1;127.0.0.1" "The SOCKS5 proxies of channel 7020")
landlord_setting(CLIENT_TAG 1 "LANDLORD-TV" "Eleven ASCII characters by which the servers know the client")
landlord_setting(SERVICE_TELEPHONE 1 "400-000-0000" "The number shown in the payment notices")
landlord_setting(PAYMENT_IDS 4 "288272;80452;P24536;10001" "The identifiers that the payment service expects")

string(LENGTH "${LANDLORD_CLIENT_TAG}" tag_length)
if(NOT tag_length EQUAL 11)
  message(FATAL_ERROR "LANDLORD_CLIENT_TAG needs exactly 11 ASCII characters")
endif()

configure_file(${PROJECT_SOURCE_DIR}/src/core/BuildSettings.cpp.in ${PROJECT_BINARY_DIR}/BuildSettings.cpp @ONLY)
