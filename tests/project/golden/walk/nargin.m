function y=nargin(fun)
switch fun
  case 'main'
    y=0;
  case 'helper'
    y=1;
  case 'other'
    y=1;
  case 'faraway'
    y=1;
  case 'secret'
    y=1;
  otherwise
    error([fun '.m was not compiled. Add a dummy call to it.']);
end
