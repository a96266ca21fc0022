#!/usr/bin/env python3
"""An FTP server on 127.0.0.1 (or --host) for the FTP control's tests.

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
from pyftpdlib.log import logger
from pyftpdlib.servers import FTPServer


class EarlyTlsDataHandler(TLS_DTPHandler):
    # Lets the client's TLS handshake on a passive data connection go ahead before the transfer
    # command, as FileZilla Server and vsftpd do; curl begins it as soon as the connection
    # opens. pyftpdlib's own handler, the one its documentation sets up, takes those first bytes
    # for a hang-up and resets the connection (--stock-tls-data keeps it).
    def readable(self):
        return self._ssl_accepting or super().readable()


def stalling_data_handler(stall_after):
    class StallingDataHandler(DTPHandler):
        # Takes the data connection of a STOR and stops reading from it once it holds about
        # STALL_AFTER bytes of the file: when the buffers on the way are full, the client's
        # bytes stop moving; while they can take the rest, the client waits for the reply that
        # follows the file.
        def enable_receiving(self, type, cmd):
            super().enable_receiving(type, cmd)
            if stall_after == 0:
                self.modify_ioloop_events(0)

        def handle_read(self):
            super().handle_read()
            if self.tot_bytes_received >= stall_after:
                self.modify_ioloop_events(0)

        handle_read_event = handle_read

    return StallingDataHandler


def filling_data_handler(room):
    class FillingDataHandler(DTPHandler):
        # Stores about ROOM bytes of a file, then fails to write as on a full disk: the server
        # answers "426 No space left on device; transfer aborted.", closes the data connection
        # and keeps what it stored.
        def handle_read(self):
            if self.tot_bytes_received < room:
                super().handle_read()
                return
            self._resp = ("426 No space left on device; transfer aborted.", logger.warning)
            self.close()

        handle_read_event = handle_read

    return FillingDataHandler


def handler_class(args):
    base = TLS_FTPHandler if args.tls else FTPHandler

    class Handler(base):
        # Refused logons answer at once instead of after pyftpdlib's three-second pause.
        auth_failed_timeout = 0

        def ftp_USER(self, line):
            if args.hang_up_on_logon:
                self.close()
            else:
                super().ftp_USER(line)

        def ftp_PASS(self, line):
            if args.echo_password:
                self.respond("530 Wrong password: %s" % line)
            else:
                super().ftp_PASS(line)

        def process_command(self, cmd, *args_, **kwargs):
            if cmd in args.refuse:
                self.respond("550 %s is not allowed here." % cmd)
                return None
            if cmd in args.ignore:
                return None
            return super().process_command(cmd, *args_, **kwargs)

        def on_login(self, username):
            if args.home:
                self.fs.cwd = "/" + args.home.strip("/")

        def ftp_STOR(self, file, mode="w"):
            if args.no_room:
                self.respond("%s Insufficient storage space." % args.no_room)
                return None
            self.stored = file
            if not args.stall_store:
                return super().ftp_STOR(file, mode)
            # Never answers: the client has to give up on its own.
            return None

        def respond(self, resp, logfun=logger.debug):
            # The reply that follows the file.
            if args.hold_reply and resp[:3] in ("226", "426"):
                return None
            if args.no_room_after_file and resp[:3] == "226":
                os.remove(self.stored)
                resp = "%s Disk full: the file was not stored." % args.no_room_after_file
            return super().respond(resp, logfun)

    if args.stall_data or args.stall_after is not None:
        Handler.dtp_handler = stalling_data_handler(args.stall_after or 0)
    if args.full_after is not None:
        Handler.dtp_handler = filling_data_handler(args.full_after)
    if args.tls:
        Handler.certfile = args.cert
        Handler.keyfile = args.key
        Handler.tls_control_required = args.tls == "required"
        Handler.tls_data_required = args.tls == "required"
        if not args.stock_tls_data:
            Handler.dtp_handler = EarlyTlsDataHandler
    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--host", default="127.0.0.1", help="the address to listen on")
    parser.add_argument("--read-only", action="append", default=[],
                        help="a folder under ROOT in which the user may not write")
    parser.add_argument("--tls", choices=["optional", "required"],
                        help="offer TLS (AUTH TLS), or require it on the control and the data "
                             "connections; needs --cert and --key")
    parser.add_argument("--cert", help="certificate (PEM)")
    parser.add_argument("--key", help="private key of the certificate (PEM)")
    parser.add_argument("--stock-tls-data", action="store_true",
                        help="keep pyftpdlib's own TLS data connections, which reset a "
                             "handshake that begins before the transfer command")
    parser.add_argument("--stall-store", action="store_true",
                        help="never answer a STOR command")
    parser.add_argument("--stall-data", action="store_true",
                        help="take a STOR but never read the file's bytes")
    parser.add_argument("--stall-after", type=int, metavar="BYTES",
                        help="stop reading the file's bytes once about BYTES have come")
    parser.add_argument("--hold-reply", action="store_true",
                        help="take the whole file but never give the reply that follows it")
    parser.add_argument("--no-room", metavar="CODE",
                        help="refuse every STOR with CODE (452 or 552: no room left)")
    parser.add_argument("--no-room-after-file", metavar="CODE",
                        help="take the whole file, then answer CODE instead of 226")
    parser.add_argument("--full-after", type=int, metavar="BYTES",
                        help="store about BYTES of a file, then fail as on a full disk (426)")
    parser.add_argument("--refuse", action="append", default=[], metavar="COMMAND",
                        help="answer every COMMAND (RNFR, RNTO, DELE, ...) with 550")
    parser.add_argument("--ignore", action="append", default=[], metavar="COMMAND",
                        help="never answer COMMAND")
    parser.add_argument("--home", help="the folder under ROOT the user logs on in")
    parser.add_argument("--echo-password", action="store_true",
                        help="refuse every logon, repeating the password")
    parser.add_argument("--hang-up-on-logon", action="store_true",
                        help="answer the user name by closing the connection")
    args = parser.parse_args()
    if args.tls and not (args.cert and args.key):
        parser.error("--tls needs --cert and --key")

    logging.basicConfig(level=logging.ERROR)
    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
    for folder in args.read_only:
        authorizer.override_perm(args.user, os.path.join(args.root, folder), perm="elr",
                                 recursive=True)
    handler = handler_class(args)
    handler.authorizer = authorizer
    server = FTPServer((args.host, 0), handler)
    print("READY %d" % server.address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
