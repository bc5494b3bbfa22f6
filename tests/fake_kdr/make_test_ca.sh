#!/bin/sh
# Makes throw-away test certificates in DIR (EC P-256):
#   ca.pem ca.key                 test CA
#   server.pem server.key         signed by ca, DNS:localhost, IP:127.0.0.1
#   wrongname.pem wrongname.key   signed by ca, DNS:wrong.example only
#   other_ca.pem other_ca.key     an unrelated CA
#   other_server.pem other_server.key  signed by other_ca, localhost/127.0.0.1
# Usage: make_test_ca.sh DIR   (OPENSSL overrides /usr/bin/openssl)
set -eu

dir=${1:?usage: make_test_ca.sh DIR}
openssl=${OPENSSL:-/usr/bin/openssl}
mkdir -p "$dir"
cd "$dir"

# A config of our own so that the system openssl.cnf cannot add extensions.
cat > test_ca.cnf <<'EOF'
[ req ]
distinguished_name = dn
prompt = no
[ dn ]
CN = unused
[ ca_ext ]
basicConstraints = critical, CA:TRUE
keyUsage = critical, keyCertSign, cRLSign
subjectKeyIdentifier = hash
[ server_ext ]
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature
extendedKeyUsage = serverAuth
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
subjectAltName = DNS:localhost, IP:127.0.0.1
[ wrong_ext ]
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature
extendedKeyUsage = serverAuth
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
subjectAltName = DNS:wrong.example
EOF

make_ca() { # name cn
    "$openssl" req -config test_ca.cnf -x509 -new -newkey ec \
        -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout "$1.key" -out "$1.pem" \
        -days 3650 -subj "/CN=$2" -extensions ca_ext 2>/dev/null
}

make_cert() { # name cn ca extensions
    "$openssl" req -config test_ca.cnf -new -newkey ec \
        -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout "$1.key" -out "$1.csr" \
        -subj "/CN=$2" 2>/dev/null
    "$openssl" x509 -req -in "$1.csr" -CA "$3.pem" -CAkey "$3.key" \
        -CAcreateserial -CAserial "$3.srl" -days 3650 \
        -extfile test_ca.cnf -extensions "$4" -out "$1.pem" 2>/dev/null
    rm -f "$1.csr"
}

make_ca ca "Fake KDR Test CA"
make_cert server localhost ca server_ext
make_cert wrongname wrong.example ca wrong_ext
make_ca other_ca "Unrelated Test CA"
make_cert other_server localhost other_ca server_ext
chmod 600 ./*.key
