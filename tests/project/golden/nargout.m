function y=nargout(fun)
switch fun
  case 'prog'
    y=0;
  case 'five'
    y=5;
  case 'noin'
    y=1;
  otherwise
    error([fun '.m was not compiled. Add a dummy call to it.']);
end
