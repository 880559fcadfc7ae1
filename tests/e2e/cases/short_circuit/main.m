function main
if false && boom()
  disp('no')
else
  disp('short circuit and')
end
if true || boom()
  disp('short circuit or')
end

function r = boom()
error('boom must not be called');
