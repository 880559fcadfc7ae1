function main
% Octave runs the main program and 253 calls below it; one more stops with
% its error, which a catch sees, and the calls it left count no more.
for n = [100 253 254 253 1000 253]
  try
    fprintf('depth %d: %d\n', n, nest(n));
  catch err
    fprintf('depth %d: %s\n', n, err.message);
  end
end
% An error inside unwind_protect: the cleanup block calls again.
try
  unwind_protect
    nest(400);
  unwind_protect_cleanup
    fprintf('cleanup: %d\n', nest(253));
  end_unwind_protect
catch err
  disp(err.message)
end
% The limit counts every call, whatever function makes it.
fprintf('%d\n', ping(252));
fprintf('%d\n', ping(253));

function d = nest(n)
if n <= 1
  d = 1;
else
  d = 1 + nest(n - 1);
end

function r = ping(n)
if n == 0
  r = 0;
else
  r = 1 + pong(n - 1);
end

function r = pong(n)
if n == 0
  r = 0;
else
  r = 1 + ping(n - 1);
end
