; Macro templates of Vantor's configuration utility.
; Each template starts with a line [MACRO_TEMPLATE name]; its lines run up
; to the next such line. A template named separator puts a separator line
; into the menu. Lines above the first template (like these) are ignored.
; Edit this file, or choose another one under Edit > Settings ..., Templates.

[MACRO_TEMPLATE SSH2 connection with password prompt]
; SSH2 login; Tera Term asks for the password, the macro never holds it
host = 'host.example'
user = 'admin'
strconcat host ':22 /ssh /2 /auth=password /user='
strconcat host user
strconcat host ' /ask4passwd'
connect host
if result <> 2 then
    messagebox 'Cannot connect.' '$CONNECTION$'
    end
endif
[MACRO_TEMPLATE Telnet login]
; Telnet login to a device that asks for user name and password
connect 'host.example:23 /nossh /T=1'
timeout = 15
wait 'sername:' 'ogin:'
if result = 0 goto failed
sendln 'admin'
wait 'assword:'
if result = 0 goto failed
passwordbox 'Password' '$CONNECTION$'
sendln inputstr
end
:failed
messagebox 'No login prompt within 15 seconds.' '$CONNECTION$'
[MACRO_TEMPLATE Serial port]
; Serial console on COM1 at 9600 baud
connect '/C=1'
setbaud 9600
sendln
[MACRO_TEMPLATE separator]
[MACRO_TEMPLATE Wait for prompt]
; Waits up to 10 seconds for the prompt and stops the macro without it
timeout = 10
wait '#' '>' '$ '
if result = 0 then
    messagebox 'The prompt did not come.' '$CONNECTION$'
    end
endif
[MACRO_TEMPLATE Send commands from a file]
; Sends every line of a text file, waiting for the prompt after each
fileopen fh 'commands.txt' 0
if result <> 0 then
    messagebox 'Cannot open commands.txt' '$CONNECTION$'
    end
endif
while 1
    filereadln fh line
    if result break
    sendln line
    wait '#' '>'
endwhile
fileclose fh
[MACRO_TEMPLATE Start a session log]
; Log this session beside the suite's other logs
logopen $LOGFILENAME$ 0 1
logwrite '*** Session started ***'#13#10
[MACRO_TEMPLATE Loop with counter]
for i 1 10
    int2str s i
    sendln 'echo ' s
next
[MACRO_TEMPLATE separator]
[MACRO_TEMPLATE Disconnect]
; Leaves the remote shell and closes Tera Term
sendln 'exit'
pause 1
disconnect 0
closett
