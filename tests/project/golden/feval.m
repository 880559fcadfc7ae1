function [y1,y2,y3,y4]=feval(fun,varargin)
switch fun
  case 'feval'
    [y1,y2,y3,y4]=feval(varargin{:});
  case 'five'
    [y1,y2,y3,y4,y5]=five(varargin{:});
  case 'noin'
    y1=noin();
  case 'sum'
    y1=sum(varargin{:});
  case 'only_fevald'
    [y1,y2]=only_fevald(varargin{:});
  otherwise
    error([fun '.m was not compiled. Add "%# call ' fun '" to the program.']);
end
