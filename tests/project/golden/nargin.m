function y=nargin(fun)
switch fun
  case 'prog'
    y=0;
  case 'five'
    y=2;
  case 'noin'
    y=0;
  otherwise
    error([fun '.m was not compiled. Add a dummy call to it.']);
end
