#!/usr/bin/env python3
"""An FTP server on 127.0.0.1 for the FTP control's tests.

Serves ROOT to one user, who logs on in ROOT itself or, with --home, in a folder under it (as
on a server whose users start in their home folders). Prints "READY <port>" once it listens;
runs until killed.
"""
import argparse
import logging
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


class EarlyTlsDataHandler(TLS_DTPHandler):
    # curl starts the TLS handshake on a passive data connection before it sends STOR; pyftpdlib
    # 1.5.7 takes data on a channel that is not yet receiving for a hang-up and closes it.
    def readable(self):
        return self._ssl_accepting or super().readable()


class StallingDataHandler(DTPHandler):
    # Takes the data connection of a STOR and never reads from it: once the buffers on the way
    # are full, the client's bytes stop moving.
    def enable_receiving(self, type, cmd):
        super().enable_receiving(type, cmd)
        self.modify_ioloop_events(0)


def handler_class(args):
    base = TLS_FTPHandler if args.cert else FTPHandler

    class Handler(base):
        # Refused logons answer at once instead of after pyftpdlib's three-second pause.
        auth_failed_timeout = 0

        def ftp_PASS(self, line):
            if args.echo_password:
                self.respond("530 Wrong password: %s" % line)
            else:
                super().ftp_PASS(line)

        def on_login(self, username):
            if args.home:
                self.fs.cwd = "/" + args.home.strip("/")

        def ftp_STOR(self, file, mode="w"):
            if not args.stall_store:
                return super().ftp_STOR(file, mode)
            # Never answers: the client has to give up on its own.
            return None

    if args.stall_data:
        Handler.dtp_handler = StallingDataHandler
    if args.cert:
        Handler.certfile = args.cert
        Handler.keyfile = args.key
        Handler.tls_control_required = True
        Handler.tls_data_required = True
        Handler.dtp_handler = EarlyTlsDataHandler
    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--read-only", action="append", default=[],
                        help="a folder under ROOT in which the user may not write")
    parser.add_argument("--cert", help="certificate (PEM): the server then requires TLS")
    parser.add_argument("--key", help="private key of the certificate (PEM)")
    parser.add_argument("--stall-store", action="store_true",
                        help="never answer a STOR command")
    parser.add_argument("--stall-data", action="store_true",
                        help="take a STOR but never read the file's bytes")
    parser.add_argument("--home", help="the folder under ROOT the user logs on in")
    parser.add_argument("--echo-password", action="store_true",
                        help="refuse every logon, repeating the password")
    args = parser.parse_args()

    logging.basicConfig(level=logging.ERROR)
    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
    for folder in args.read_only:
        authorizer.override_perm(args.user, os.path.join(args.root, folder), perm="elr",
                                 recursive=True)
    handler = handler_class(args)
    handler.authorizer = authorizer
    server = FTPServer(("127.0.0.1", 0), handler)
    print("READY %d" % server.address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
